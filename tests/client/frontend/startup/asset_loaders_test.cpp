/*
 * Checks that the loaders of the JSON assets accept a good file and throw std::runtime_error for a
 * broken or missing one. The table kCases gives each loader a path, a good text with a check of
 * the values read, and a broken text, and the three parameterised tests run on each row. Files are
 * written to a temporary folder that serves as the stepper's data path, so the shipped data plays
 * no part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/resources.h"
#include "engine/testing/stepper.h"
#include "frontend/data/account_data_so.h"
#include "frontend/startup/client_settings.h"
#include "frontend/startup/server_list_asset.h"
#include "frontend/web/web_addresses.h"
#include "items/containers/container_layout.h"
#include "items/panels/gui_texts_asset.h"
#include "tests/models/maps/temp_folder.h"

namespace {

using net::ServerList;

// Each asset kind read from a data folder of the test's own.
class AssetLoaderTest : public ::testing::Test {
protected:
    engine::testing::Stepper::Options Options() {
        engine::testing::Stepper::Options o;
        o.dataPath = folder.path().string();
        return o;
    }
    // The file lands at Resources/<assetPath>.json below the temporary folder, with parent folders
    // made first because an ofstream cannot create them. The stream is a temporary, so it is
    // flushed and closed by the end of the statement, before a loader reads the file.
    void Write(const std::string& assetPath, const std::string& text) {
        auto file = folder.path() / "Resources" / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Must stay declared above the stepper: members are built in order and Options() reads this
    // folder while the stepper is being built. Destruction runs in reverse, so the folder also
    // outlives the stepper.
    ZorTest::TempFolder folder;
    engine::testing::Stepper stepper{Options()};
};

struct LoaderCase {
    const char* name;
    const char* path;
    // Returns nothing, so that loaders with different asset types fit one table; checkGood
    // therefore loads again to look at the values.
    std::function<void()> load;
    const char* good;
    std::function<void()> checkGood;
    const char* broken;
};

class EachLoaderTest : public AssetLoaderTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(EachLoaderTest, ReadsAGoodFile) {
    Write(GetParam().path, GetParam().good);
    EXPECT_NO_THROW(GetParam().load());
    GetParam().checkGood();
}

TEST_P(EachLoaderTest, RefusesABrokenFile) {
    Write(GetParam().path, GetParam().broken);
    EXPECT_THROW(GetParam().load(), std::runtime_error);
}

TEST_P(EachLoaderTest, RefusesAMissingFile) {
    // Nothing has been written, so the lookup fails on an absent file.
    EXPECT_THROW(GetParam().load(), std::runtime_error);
}

// The broken texts are all well-formed JSON with a fault in the content, so they test validation
// and not parsing: a timeout of 0, an unknown server number 7, an ftp address, a string for a
// boolean, 100000 slots and a button list of one entry. A new row needs the same kind of fault.
const LoaderCase kCases[] = {
    {"ClientSettings", frontend::ClientSettings::Path, [] { frontend::ClientSettings::Load(); },
     R"({"isDev": true, "webRequestTimeoutSeconds": 5})",
     [] {
         auto s = frontend::ClientSettings::Load();
         EXPECT_TRUE(s->isDev);
         // The good text does not mention isDevMode, so this checks the default for an absent key.
         EXPECT_FALSE(s->isDevMode);
         EXPECT_DOUBLE_EQ(s->webRequestTimeoutSeconds, 5);
     },
     R"({"webRequestTimeoutSeconds": 0})"},
    {"ServerList", frontend::ServerListAsset::Path, [] { frontend::ServerListAsset::Load(); },
     R"({"developmentServerAddress": "127.0.0.1", "portToConnect": 4000,
         "mainServerAddress": [{"serverName": 2, "loginAddress": "127.0.0.1", "loginPort": 4001}]})",
     [] {
         auto s = frontend::ServerListAsset::Load();
         // Guards the [0] below, which would be undefined on an empty vector.
         ASSERT_EQ(s->mainServerAddress.size(), 1u);
         // The file stores the server as a number: 2 is read as Fury.
         EXPECT_EQ(s->mainServerAddress[0].serverName, ServerList::Fury);
         EXPECT_EQ(s->mainServerAddress[0].loginPort, 4001);
         EXPECT_EQ(s->portToConnect, 4000);
     },
     R"({"mainServerAddress": [{"serverName": 7, "loginAddress": "127.0.0.1", "loginPort": 1}]})"},
    {"WebAddresses", frontend::WebAddresses::Path, [] { frontend::WebAddresses::Load(); },
     R"({"accountApi": "https://127.0.0.1/api", "settingsDocument": "http://127.0.0.1/s",
         "ipEcho": "http://127.0.0.1/ip", "pingTarget": "127.0.0.1"})",
     [] { EXPECT_EQ(frontend::WebAddresses::Load()->accountApi, "https://127.0.0.1/api"); },
     R"({"accountApi": "ftp://127.0.0.1/api", "settingsDocument": "http://127.0.0.1/s",
         "ipEcho": "http://127.0.0.1/ip", "pingTarget": "127.0.0.1"})"},
    {"AccountData", frontend::AccountDataSO::Path, [] { frontend::AccountDataSO::Load(); },
     R"({"accountName": "tester", "is_admin": true, "group_id": 3})",
     [] {
         auto a = frontend::AccountDataSO::Load();
         EXPECT_EQ(a->getName(), "tester");
         EXPECT_TRUE(a->getAdminCredential());
         EXPECT_EQ(a->getGroupID(), 3);
     },
     R"({"is_admin": "yes"})"},
    {"Containers", items::ContainerLayout::Path, [] { items::ContainerLayout::Load(); },
     R"({"containers": [{"name": "equipment", "type": 1, "savePath": "/e.save", "slots": 7}]})",
     [] {
         auto c = items::ContainerLayout::Load()->Make("equipment");
         EXPECT_EQ(c->type, items::InterfaceType::Equipment);
         EXPECT_EQ(c->GetSlots().size(), 7u);
         // Seven slots are numbered from zero, so the last index is 6.
         EXPECT_EQ(c->GetSlots()[6].index, 6);
     },
     R"({"containers": [{"name": "inventory", "type": 0, "slots": 100000}]})"},
    {"GuiXML", items::GuiTextsAsset::Path, [] { items::GuiTextsAsset::Load(); },
     R"({"SPLIT_ITEM": "Split?", "MODAL_BUTTON": ["a","b","c","d","e","f","g"],
         "PLAYINTERFACE_5": ["x", "y"]})",
     [] {
         auto t = items::GuiTextsAsset::Load();
         EXPECT_EQ(t->SPLIT_ITEM, "Split?");
         // Index 6 is the last of the seven labels in the good text.
         EXPECT_EQ(t->MODAL_BUTTON[6], "g");
     },
     R"({"MODAL_BUTTON": ["only one"]})"},
};

INSTANTIATE_TEST_SUITE_P(Assets, EachLoaderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetLoaderTest, TextThatIsNotJsonIsRefused) {
    // A syntax error must surface as the same exception type as a fault in the content, so callers
    // need to catch only one.
    Write(frontend::ClientSettings::Path, "{ not json");
    EXPECT_THROW(frontend::ClientSettings::Load(), std::runtime_error);
}

TEST_F(AssetLoaderTest, ALayoutWithoutAContainerGivesTwentyFourEmptySlots) {
    Write(items::ContainerLayout::Path, R"({"containers": []})");
    // "locker" is not in the layout. Make does not fail on an unknown name but falls back to 24
    // slots, the first of which is checked to hold no valid item.
    auto c = items::ContainerLayout::Load()->Make("locker");
    EXPECT_EQ(c->GetSlots().size(), 24u);
    EXPECT_FALSE(c->GetSlots()[0].item.IsValidItem());
}

}  // namespace
