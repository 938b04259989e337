/*
 * Exercises the login screen through taps on its real scene, and the smaller classes around it on
 * their own. The screen tests start with a server chosen and the login form showing; scene changes
 * take several frames, so they step until the scene manager reports the change. The channel tests
 * build their buttons by hand on a bare stepper, and the path test does the same with its
 * managers. The record tests need no engine and compare JSON text with the values read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "frontend/account/account_replies.h"
#include "frontend/account/api_manager.h"
#include "frontend/account/login_manager.h"
#include "frontend/account/login_sounds.h"
#include "frontend/account/panel_enabler.h"
#include "frontend/account/request_bodies.h"
#include "frontend/account/select_server.h"
#include "models/account/character_update_dtm.h"
#include "models/data/json_serializer.h"
#include "tests/client/frontend/account/account_fixture.h"
#include "ui/options/audio_manager.h"
#include "ui/options/game_option.h"

namespace {

using engine::InputField;
using ZOR::Mobile::Json::JsonSerializer;

class LoginLayoutTest : public fixtures::AccountFlow {
protected:
    void SetUp() override { OpenLogin(); }
    InputField::InputType InputTypeOf(const std::string& path) {
        // The path must name an object that carries an input field; the component is used without
        // a null check.
        return ui.Get(path).GetComponent<InputField>()->inputType();
    }
};

TEST_F(LoginLayoutTest, TheShowTogglesSwitchTheRegistrationPasswordFields) {
    frontend::PanelEnabler::instance->OnVisibleRegister();
    stepper.Step();
    for (const std::string field : {"PasswordField", "ConfirmPasswordField"}) {
        const std::string path = "ClientLoginTemp/RegisterPanel/" + field;
        // Each field has its own Show button, and the full cycle is checked: hidden, readable
        // after one tap, hidden again after the second.
        EXPECT_EQ(InputTypeOf(path), InputField::InputType::Password) << field;
        ui.Tap(path + "/Show");
        EXPECT_EQ(InputTypeOf(path), InputField::InputType::Standard) << field;
        ui.Tap(path + "/Show");
        EXPECT_EQ(InputTypeOf(path), InputField::InputType::Password) << field;
    }
}

TEST_F(LoginLayoutTest, SettingsAndLinkButtonsOfBothForms) {
    ui.Tap("ClientLoginTemp/LoginPanel/LinkButton");
    // The expected address is the "website" entry that the fixture wrote into the copied data
    // folder.
    EXPECT_EQ(opened, std::vector<std::string>{api.Url("/site")});
    ui.Tap("ClientLoginTemp/LoginPanel/SettingsButton");
    ASSERT_TRUE(stepper.StepUntil([] { return engine::SceneManager::IsLoaded("Settings"); }));
    // Settings opens on top of the login scene, which must stay loaded so that the player can
    // return to it.
    EXPECT_TRUE(engine::SceneManager::IsLoaded("ClientLoginTemp"));
    frontend::PanelEnabler::instance->OnVisibleRegister();
    stepper.Step();
    ui.Tap("ClientLoginTemp/RegisterPanel/LinkButton");
    // The list still holds the link from the login form, so the registration form's link makes it
    // two.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(LoginLayoutTest, TheSettingsSceneIsTheOptionsPanelAndBackClosesIt) {
    ui.Tap("ClientLoginTemp/LoginPanel/SettingsButton");
    ASSERT_TRUE(stepper.StepUntil([] { return engine::SceneManager::IsLoaded("Settings"); }));
    stepper.Step();
    ASSERT_TRUE(ui::GameOption::instance);
    EXPECT_TRUE(ui.IsShown("Settings/Options/Apply"));
    ui.Tap("Settings/Options/Apply");
    // The fallback of -1 differs from the expected 1, so the check passes only if Apply has really
    // stored the option.
    EXPECT_EQ(engine::Preferences::GetInt("Targeting", -1), 1);
    ui.Tap("Settings/Back");
    ASSERT_TRUE(stepper.StepUntil([] { return !engine::SceneManager::IsLoaded("Settings"); }));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("ClientLoginTemp"));
}

TEST_F(LoginLayoutTest, TheScreensMusicAndSoundButtonGoThroughItsAudioManager) {
    stepper.Step();
    auto* audio = ui::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // The cast gives the address of the interface part of the object, which can differ from the
    // address of the object itself, so both sides are compared as the same pointer type.
    ASSERT_EQ(frontend::ILoginSounds::instance.get(), static_cast<frontend::ILoginSounds*>(audio));
    ASSERT_TRUE(audio->BGMSource->isPlaying());
    EXPECT_EQ(audio->BGMSource->clip()->name, "Audio/Music/Intro");
    auto& login =
        *ui.Get("ClientLoginTemp/Forms").GetComponent<ZORMobile::Authentication::LoginManager>();
    // The second source under the manager is the effects source.
    ui.Tap("ClientLoginTemp/LoginPanel/SoundButton");
    EXPECT_TRUE(audio->SFXSource->mute());
    // The handler is called directly this time and switches the effects, muted by the tap, back
    // on.
    login.OnSoundMute();
    EXPECT_FALSE(audio->SFXSource->mute());
    // With the music muted the same handler changes nothing here: effects that are on stay on, and
    // the music stays muted.
    audio->BGMSource->SetMute(true);
    login.OnSoundMute();
    EXPECT_FALSE(audio->SFXSource->mute());
    EXPECT_TRUE(audio->BGMSource->mute());
}

TEST_F(LoginLayoutTest, TheAutomaticLoginIsForDevelopersAndGoesToTheServerEntry) {
    EXPECT_FALSE(ui.Get("ClientLoginTemp/LoginPanel/AutoLoginButton").activeSelf());
    stepper.StepSeconds(1.1);  // the screen has opened
    // The button is hidden by default, so the test has to show it before it can be tapped.
    ui.Get("ClientLoginTemp/LoginPanel/AutoLoginButton").SetActive(true);
    ui.Tap("ClientLoginTemp/LoginPanel/AutoLoginButton");
    EXPECT_TRUE(log.Contains("Proceed to Main Menu"));
    ASSERT_TRUE(
        stepper.StepUntil([] { return !engine::SceneManager::IsLoaded("ClientLoginTemp"); }));
    // The developer entry goes on to the character screen.
    ASSERT_TRUE(
        stepper.StepUntil([] { return engine::SceneManager::IsLoaded("CharacterSelection"); }));
}

// Two channel buttons of a server panel, and the server buttons that own them.
class ChannelTest : public ::testing::Test {
protected:
    // The parts of one channel button that the test looks at. The pointers are borrowed; the
    // engine owns the objects.
    struct Channel {
        frontend::SelectChannel* select;
        engine::GameObject* indicator;
        engine::GameObject* connect;
        engine::Label* label;
    };
    // Builds a channel button in code and connects its fields by hand. Indicator and connect
    // button start hidden, so finding them active later shows that the selection did it. The label
    // is not handed to the component, which has to reach it through the object.
    Channel Make(const std::string& name) {
        auto* o = engine::GameObject::Create(name);
        auto* button = o->AddComponent<engine::Button>();
        auto* label =
            engine::GameObject::Create("Text", &o->transform())->AddComponent<engine::Label>();
        auto* indicator = engine::GameObject::Create("Indicator", &o->transform());
        auto* connect = engine::GameObject::Create("Connect", &o->transform());
        indicator->SetActive(false);
        connect->SetActive(false);
        auto* select = o->AddComponent<frontend::SelectChannel>();
        select->selected = button;
        select->channelIndi = indicator;
        select->connectBtn = connect;
        return {select, indicator, connect, label};
    }
    engine::testing::Stepper stepper;
};

TEST_F(ChannelTest, OneChannelIsChosenAtATimeAndAServerChangeClearsIt) {
    Channel a = Make("A");
    Channel b = Make("B");
    // Both channels are fully connected before the first frame runs, so no component starts with
    // unset fields.
    stepper.Step();
    a.select->SelectChannelButton();
    EXPECT_TRUE(a.indicator->activeSelf());
    EXPECT_TRUE(a.connect->activeSelf());
    EXPECT_EQ(a.label->fontStyle, engine::FontStyle::Bold);
    // Nothing is called on A here: choosing B alone must hide A's indicator and connect button and
    // return its label to normal.
    b.select->SelectChannelButton();
    EXPECT_FALSE(a.indicator->activeSelf());
    EXPECT_FALSE(a.connect->activeSelf());
    EXPECT_EQ(a.label->fontStyle, engine::FontStyle::Normal);
    EXPECT_TRUE(b.indicator->activeSelf());
    // The current choice is a static member shared by all channels, which is how one button can
    // undo another.
    EXPECT_EQ(frontend::SelectChannel::selectedButton.get(), b.select);

    auto* server = engine::GameObject::Create("Server");
    server->AddComponent<engine::Button>();
    auto* select = server->AddComponent<frontend::SelectServer>();
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<engine::Button>();
    auto* otherSelect = other->AddComponent<frontend::SelectServer>();
    stepper.Step();
    // Two servers are selected in turn, so the second call is a real change of server. After it
    // B's parts must be hidden and the shared choice empty.
    select->SelectServerButton();
    otherSelect->SelectServerButton();
    EXPECT_FALSE(b.indicator->activeSelf());
    EXPECT_FALSE(b.connect->activeSelf());
    EXPECT_FALSE(frontend::SelectChannel::selectedButton);
}

TEST(PathManagerTest, GivesTheBasePathABackslashAndTheFirstMatchingFile) {
    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
    auto* first = engine::GameObject::Create("PathManager")->AddComponent<frontend::PathManager>();
    first->_stagingBasePath = "Base";
    // Item is listed twice, so the lookup below also shows that the earlier file name is taken.
    first->listServices = {{frontend::FileType::Item, "items.json"},
                           {frontend::FileType::Item, "later.json"},
                           {frontend::FileType::Class, "classes.json"}};
    // Held through an engine reference because this second manager is expected to be destroyed.
    // The reference then tests as false, where a plain pointer would be left dangling.
    engine::Ref<frontend::PathManager> second(
        engine::GameObject::Create("Copy")->AddComponent<frontend::PathManager>());
    stepper.Step();
    EXPECT_EQ(frontend::PathManager::instance.get(), first);
    EXPECT_FALSE(second);
    // The doubled backslash in the source is one character: "Base", a backslash and "items.json".
    EXPECT_EQ(frontend::PathManager::GetPath(frontend::FileType::Item), "Base\\items.json");
    EXPECT_EQ(frontend::PathManager::GetPath(frontend::FileType::Class), "Base\\classes.json");
    // A type that is not listed gives an empty path and an error in the log, not an exception.
    EXPECT_EQ(frontend::PathManager::GetPath(frontend::FileType::CharacterClass), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No service found"));
}

TEST(AccountRecordsTest, TheUnusedBodiesAndRecordsHaveTheirJsonForms) {
    // Passing false gives text without spaces or line breaks, which the comparison of the whole
    // string relies on.
    EXPECT_EQ(JsonSerializer::Serialize(frontend::RequestLogoutBody{"g-1"}, false),
              R"({"game_id":"g-1"})");
    EXPECT_EQ(JsonSerializer::Serialize(frontend::RequestInventoryBody{"neo"}, false),
              R"({"username":"neo"})");

    // The names in the JSON are matched as written, mixed case and odd spelling included.
    // serverNum takes any JSON value, so a nested list can be read by key and index, and firstname
    // keeps an explicit null.
    auto player = JsonSerializer::Deserialize<frontend::PlayerData>(
        R"({"success":true,"body":{"id":7,"Username":"neo","serverNum":{"x":[1,2]},)"
        R"("firstname":null,"referralCode":"R-1","characterRemain":3,)"
        R"("createdDate":"2026-01-02T03:04:05Z","hasRefferalCode":true}})");
    EXPECT_TRUE(player.success);
    EXPECT_EQ(player.body.id, 7);
    EXPECT_EQ(player.body.username, "neo");
    EXPECT_EQ(player.body.characterRemain, 3);
    EXPECT_EQ(player.body.serverNum["x"][1], 2);
    EXPECT_TRUE(player.body.firstname.is_null());
    EXPECT_EQ(player.body.referralCode, "R-1");
    EXPECT_TRUE(player.body.hasRefferalCode);
    const std::string written = JsonSerializer::Serialize(player.body, false);
    // Only fragments are searched for, so the order of the other fields is left open. The nested
    // value must come out as it went in.
    EXPECT_NE(written.find(R"("serverNum":{"x":[1,2]})"), std::string::npos);
    EXPECT_NE(written.find(R"("referralCode":"R-1")"), std::string::npos);

    ZOR::Mobile::GameEntitiesDTM::CharacterUpdateDTM update;
    update.Level = 12;
    update.SaveMap = {3, 0};
    // These values have an exact binary form, so comparing the floats for equality after the round
    // trip is sound.
    update.SavePos = {1.5f, 2, 3};
    // Too large for 32 bits, so a narrower type anywhere on the way out or back would change it.
    update.Money = 1234567890123;
    const std::string text = JsonSerializer::Serialize(update, false);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. It fixes the order of the first fields and shows that unset ones are still
    // written, as 0 or an empty list.
    EXPECT_EQ(text.rfind(R"({"Level":12,"StartMap":0,"StarGate":0,"EquippedItemsData":[],)", 0),
              0u);
    auto back = JsonSerializer::Deserialize<ZOR::Mobile::GameEntitiesDTM::CharacterUpdateDTM>(text);
    EXPECT_EQ(back.SaveMap.MainId, 3);
    EXPECT_EQ(back.SavePos, (std::vector<float>{1.5f, 2, 3}));
    EXPECT_EQ(back.Money, 1234567890123);
}

}  // namespace
