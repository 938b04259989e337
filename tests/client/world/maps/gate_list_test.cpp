/*
 * Checks how map gates let a player through: a trigger opens a move dialog, its confirmation asks
 * GateList to move, and GateList tests the destination's entry conditions before sending a
 * request. The conditions come from level files that GameMapHandler loads into its catalogue, here
 * written to a temporary folder. Player state, messages, requests and dialog are recording doubles
 * handed over as static services, which have to be set before a move and cleared before the
 * doubles are destroyed. Further tests cover the loading of the catalogue itself.
 */
#include "world/maps/gate_list_component.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/models/maps/temp_folder.h"
#include "world/maps/game_map_handler.h"
#include "world/maps/maplist.h"
#include "world/maps/point_collider.h"

namespace {

using namespace world;

namespace fs = std::filesystem;
using ZOR::Mobile::GameModels::SNativeID;

void WriteText(const fs::path& path, const std::string& text) {
    // The parent folder has to exist first, since opening an output stream does not create
    // folders. The stream is a temporary, so the file is complete and closed when the function
    // returns.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds the text of a level file. As the tests use it, condition 0 admits a level 1 player, 1
// needs a level above min, and 6 admits min to max with both ends included. A default item or
// skill id asks for nothing.
std::string Condition(int condition, int min, int max, SNativeID item, SNativeID skill) {
    auto id = [](SNativeID v) {
        return "{\"MainId\": " + std::to_string(v.MainId) +
               ", \"SubId\": " + std::to_string(v.SubId) + "}";
    };
    return "{\"mapCondition\": {\"reqLevel\": {\"condition\": " + std::to_string(condition) +
           ", \"levelMin\": " + std::to_string(min) + ", \"levelMax\": " + std::to_string(max) +
           "}, \"reqItem\": " + id(item) + ", \"reqSkill\": " + id(skill) +
           "}, \"gateList\": null, \"mapCrowList\": null}";
}

// Owned items and skills are kept as pairs of main and sub id, so a test grants one with a single
// insert and both halves have to match.
struct RecordingPlayer : IGatePlayerState {
    int level = 1;
    std::set<std::pair<int, int>> items, skills;
    int GetLevel() const override { return level; }
    bool InventoryHolds(const SNativeID& id) const override {
        return items.count({id.MainId, id.SubId}) > 0;
    }
    bool SkillWindowHolds(const SNativeID& id) const override {
        return skills.count({id.MainId, id.SubId}) > 0;
    }
    std::optional<std::string> ItemName(const SNativeID& id) const override {
        if (id.MainId == 7)
            return "Blue Key";
        return std::nullopt;
    }
    std::optional<std::string> SkillName(const SNativeID&) const override { return "Ward"; }
};

// Returns the message key with its value in brackets, such as EMREQUIRE_LEVEL(10), so a test can
// compare which refusal was given and with which value, without any display text.
struct RecordingHud : IGateHud {
    std::vector<std::string> feedback;
    std::string PrintMsgTextNum(std::string_view key, std::int32_t value) override {
        return std::string(key) + "(" + std::to_string(value) + ")";
    }
    std::string PrintMsgText(std::string_view key, std::string_view value) override {
        return std::string(key) + "(" + std::string(value) + ")";
    }
    void MessageFeedbackDisable(const std::string& text) override { feedback.push_back(text); }
};

// Keeps the move callback instead of showing anything; a test calls onMove to act as the player
// confirming.
struct RecordingDialog : IGateDialog {
    std::vector<std::string> shown;
    int hidden = 0;
    bool rebirthPrompt = false;
    std::function<void()> onMove;
    void ShowMoveDialog(const std::string& mapName, std::function<void()> move) override {
        shown.push_back(mapName);
        onMove = std::move(move);
    }
    void HideMoveDialog() override { ++hidden; }
    bool RebirthPromptShown() const override { return rebirthPrompt; }
};

struct RecordingRequests : IGateRequests {
    std::vector<std::uint16_t> sent;
    void SendMoveToMapRequest(std::uint16_t gateId) override { sent.push_back(gateId); }
};

class GateListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The five destinations cover one case each: Town is free to enter, Field takes levels 10
        // to 20, Keep wants a level above 10 plus item 7/1 and skill 8/2, Bare has no condition,
        // and Broken is not valid JSON.
        WriteText(dir.path() / "maplist.json", R"({"map": [
            {"MapMidSid": {"MainId": 2, "SubId": 0}, "mapName": "Town", "levelFile": "town"},
            {"MapMidSid": {"MainId": 3, "SubId": 0}, "mapName": "Field", "levelFile": "field"},
            {"MapMidSid": {"MainId": 4, "SubId": 0}, "mapName": "Keep", "levelFile": "keep"},
            {"MapMidSid": {"MainId": 5, "SubId": 0}, "mapName": "Bare", "levelFile": "bare"},
            {"MapMidSid": {"MainId": 6, "SubId": 0}, "mapName": "Broken", "levelFile": "broken"}
        ]})");
        WriteText(dir.path() / "Level/town.json", Condition(0, 0, 0, {}, {}));
        WriteText(dir.path() / "Level/field.json", Condition(6, 10, 20, {}, {}));
        WriteText(dir.path() / "Level/keep.json", Condition(1, 10, 0, {7, 1}, {8, 2}));
        WriteText(dir.path() / "Level/bare.json", "{\"mapCondition\": null}");
        WriteText(dir.path() / "Level/broken.json", "{");

        auto* holder = engine::GameObject::Create("Catalogue");
        handler = holder->AddComponent<GameMapHandler>();
        auto result = handler->Load(dir.path(), "Level");
        // One unreadable level makes the whole result a failure, yet the catalogue stays usable,
        // and the tests go on with it.
        ASSERT_FALSE(result.Succcess);  // the broken level
        auto* page = engine::GameObject::Create("GateListPage");
        gates = page->AddComponent<GateList>();
        trigger = engine::GameObject::Create("Gate1", &page->transform());
        trigger->AddComponent<PointCollider>();
        // The services hold addresses of this fixture's members and are shared by all gate lists.
        GateList::SetServices({&player, &hud, &requests, &dialog});
    }
    // The gate id is the number that ends up in the move request. The destination is given by its
    // main id alone, with sub id 0.
    void AddGate(int id, const std::string& name, engine::GameObject* point, bool in, bool out,
                 std::uint16_t toMap) {
        EditGate gate;
        gate.gateIdName = GateInfo{id, name};
        gate.gateIn = in;
        gate.gateOut = out;
        gate.toMapId = SNativeID(toMap, 0);
        gate.point.object = engine::Ref<engine::GameObject>(point);
        gates->editGate.push_back(gate);
    }
    // The doubles are destroyed together with the fixture, so the static pointers to them are
    // dropped first.
    void TearDown() override { GateList::SetServices({}); }

    ZorTest::TempFolder dir;
    engine::testing::Stepper stepper;
    GameMapHandler* handler = nullptr;
    GateList* gates = nullptr;
    engine::GameObject* trigger = nullptr;
    RecordingPlayer player;
    RecordingHud hud;
    RecordingRequests requests;
    RecordingDialog dialog;
};

TEST_F(GateListTest, LevelWindowLetsTheEndsThrough) {
    EXPECT_EQ(GameMapHandler::Instance.get(), handler);
    EXPECT_EQ(GateList::instance.get(), gates);
    // 9 and 21 lie just outside the window and are refused, 10 and 20 are its ends and pass. Both
    // refusals name the lower limit, even the one for being too high.
    for (int level : {9, 10, 20, 21}) {
        player.level = level;
        // A move that passes can switch a trigger off, so it is turned on again for each level.
        trigger->SetActive(true);
        gates->MoveToMap(3, 4);
    }
    EXPECT_EQ(requests.sent, std::vector<std::uint16_t>({4, 4}));
    EXPECT_EQ(hud.feedback,
              std::vector<std::string>({"EMREQUIRE_LEVEL(10)", "EMREQUIRE_LEVEL(10)"}));
}

TEST_F(GateListTest, PassingTurnsOffTheUsedTriggerUntilTheAnswerOrTenSeconds) {
    // Another trigger comes first in the scene; the used one is Gate1.
    auto* other = engine::GameObject::Create("Gate0", &gates->transform());
    other->AddComponent<PointCollider>();
    other->transform().SetAsFirstSibling();
    AddGate(1, "Gate1", trigger, false, true, 2);
    // Town has no requirements, so a level 1 player passes and only the handling of the trigger is
    // under test.
    gates->MoveToMap(2, 1);
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(requests.sent, std::vector<std::uint16_t>({1}));
    EXPECT_TRUE(hud.feedback.empty());
    // 9.5 seconds are within the ten-second wait; one more second makes 10.5 and brings the
    // trigger back.
    stepper.StepSeconds(9.5);
    EXPECT_FALSE(trigger->activeSelf());
    stepper.StepSeconds(1.0);
    EXPECT_TRUE(trigger->activeSelf());

    gates->MoveToMap(2, 1);
    // The answer cancels the wait but does not turn the trigger on, so it is still off after 11
    // seconds.
    gates->MoveAnswered();
    stepper.StepSeconds(11.0);
    EXPECT_FALSE(trigger->activeSelf());
}

TEST_F(GateListTest, DialogWhileInsideHiddenByAnyLeavingCollider) {
    AddGate(1, "Gate1", trigger, false, true, 3);
    // The name shown in the dialog is taken from this map list, not from the handler's catalogue,
    // so the destination has to be entered here too.
    auto* maps = engine::GameObject::Create("Maps")->AddComponent<Maplist>();
    maps->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
    maps->mapList->map.resize(1);
    maps->mapList->map[0].MapMidSid = {3, 0};
    maps->mapList->map[0].mapName = "Field";
    auto* playerObject = engine::GameObject::Create("player1");
    auto* playerCollider = playerObject->AddComponent<engine::BoxCollider>();
    // This component is what sets the player's collider apart from the monster's, which has none
    // and opens no dialog.
    playerObject->AddComponent<doubles::RecordingLocalPlayer>();
    auto* monster = engine::GameObject::Create("mob")->AddComponent<engine::BoxCollider>();
    auto* gate = trigger->GetComponent<PointCollider>();

    gate->OnTriggerStay(*monster);
    EXPECT_TRUE(dialog.shown.empty());
    gate->OnTriggerStay(*playerCollider);
    // Each stay call shows the dialog again, hence two entries for two calls.
    gate->OnTriggerStay(*playerCollider);
    EXPECT_EQ(dialog.shown, (std::vector<std::string>{"Field", "Field"}));
    // Leaving is not checked for who leaves: the monster's exit hides the dialog although the
    // player is still inside.
    gate->OnTriggerExit(*monster);
    EXPECT_EQ(dialog.hidden, 1);

    // The dialog already opened at level 1, so entry conditions are tested on confirming, not on
    // showing.
    player.level = 15;  // Field lets levels 10 to 20 in
    dialog.onMove();
    EXPECT_EQ(requests.sent, std::vector<std::uint16_t>({1}));

    dialog.rebirthPrompt = true;
    // While the rebirth prompt is up, staying in the trigger adds no further dialog, so the count
    // remains 2.
    gate->OnTriggerStay(*playerCollider);
    EXPECT_EQ(dialog.shown.size(), 2u);
}

TEST_F(GateListTest, MissingDestinationIsLoggedOnceAndArrivalGatesAreClosed) {
    engine::testing::LogCapture log;
    AddGate(1, "Gate1", trigger, false, true, 9);
    auto* maps = engine::GameObject::Create("Maps")->AddComponent<Maplist>();
    // The list is present but empty, so the lookup of map 9 fails on each of the five stay calls
    // while the log line appears only once.
    maps->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
    auto* playerObject = engine::GameObject::Create("player1");
    auto* playerCollider = playerObject->AddComponent<engine::BoxCollider>();
    playerObject->AddComponent<doubles::RecordingLocalPlayer>();
    for (int i = 0; i < 5; ++i)
        trigger->GetComponent<PointCollider>()->OnTriggerStay(*playerCollider);
    EXPECT_EQ(log.Count("Map with ID 9 not found."), 1u);
    EXPECT_TRUE(dialog.shown.empty());

    auto* arrival = engine::GameObject::Create("Arrival");
    // The object stays inactive while it is put together, so that its collider and its gate entry
    // are both there when the trigger component becomes active. With gateIn set and gateOut not,
    // the collider is then switched off.
    arrival->SetActive(false);
    arrival->transform().SetParent(&gates->transform());
    auto* box = arrival->AddComponent<engine::BoxCollider>();
    AddGate(2, "Arrival", arrival, true, false, 2);
    arrival->AddComponent<PointCollider>();
    arrival->SetActive(true);
    EXPECT_FALSE(box->enabled());
}

// The checks run in the order level, item, skill and stop at the first failure. Each call here
// meets one requirement more than the last, so each refusal appears once and only the fourth call
// sends a request.
TEST_F(GateListTest, ItemAndSkillChecksInOrder) {
    player.level = 10;  // Condition 1 needs more than 10
    gates->MoveToMap(4, 9);
    player.level = 11;
    gates->MoveToMap(4, 9);
    player.items.insert({7, 1});
    gates->MoveToMap(4, 9);
    player.skills.insert({8, 2});
    gates->MoveToMap(4, 9);
    EXPECT_EQ(hud.feedback,
              std::vector<std::string>(
                  {"EMREQUIRE_LEVEL(10)", "EMREQUIRE_ITEM(Blue Key)", "EMREQUIRE_SKILL(Ward)"}));
    EXPECT_EQ(requests.sent, std::vector<std::uint16_t>({9}));
}

TEST_F(GateListTest, UncheckableDestinationsAreRefusedWithALogLine) {
    engine::testing::LogCapture log;
    struct Case {
        int mapId;
        const char* logged;
    } cases[] = {
        {99, "is not in the catalogue"},  // not in the catalogue
        {5, "has no entry conditions"},   // level without a map condition
        {6, "has no entry conditions"},   // level file that failed to read
        {-1, "out of range"},
        {70000, "out of range"},
    };
    for (const Case& c : cases) {
        gates->MoveToMap(c.mapId, 1);
        EXPECT_TRUE(log.Contains(c.logged)) << c.mapId;
    }
    // Map 2 is free to enter, so only the gate id can be at fault: 65536 is one more than 16 bits
    // hold and would wrap to 0.
    gates->MoveToMap(2, 65536);
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_TRUE(hud.feedback.empty());
    EXPECT_TRUE(trigger->activeSelf());
    // The same move would pass with services set; without them it ends in a log line instead of a
    // call through a null pointer.
    GateList::SetServices({});
    gates->MoveToMap(2, 1);
    EXPECT_TRUE(log.Contains("services are not set"));
}

TEST_F(GateListTest, CatalogueKeepsTheLevelsThatLoaded) {
    // The broken level still counts as an entry; it only lacks its MapInfo. The lookup of 2/1
    // finds nothing, because the sub id has to match as well.
    ASSERT_EQ(handler->Count(), 5);
    EXPECT_TRUE(handler->GetMap(SNativeID(2, 0))->MapInfo);
    EXPECT_FALSE(handler->GetMap(SNativeID(6, 0))->MapInfo);
    EXPECT_EQ(handler->GetMap(SNativeID(2, 1)), nullptr);
    auto result = handler->Load(dir.path(), "Level");
    // Only the start of the message is compared, since the rest is the error text from reading the
    // file. Searching backwards from position 0 finds a match only at the very beginning.
    EXPECT_EQ(result.Message.rfind("Invalid Level File for Map: Broken. Main Error: ", 0), 0u)
        << result.Message;
    // Without a map list, loading fails and also empties the catalogue, so maps from the earlier
    // load cannot be found any more.
    fs::remove(dir.path() / "maplist.json");
    EXPECT_FALSE(handler->Load(dir.path(), "Level").Succcess);
    EXPECT_FALSE(handler->HasCatalogue());
    EXPECT_EQ(handler->GetMap(SNativeID(2, 0)), nullptr);
    EXPECT_EQ(handler->Count(), 0);
}

// Neither handler is told to load: by the end of the first frame both have read the catalogue
// below the data path by themselves. The one created first stays the shared instance, and the
// second keeps its own copy of the maps.
TEST(GameMapHandler, FirstCopyKeepsTheInstanceAndReadsTheDataFolder) {
    ZorTest::TempFolder dir;
    const fs::path glogic = dir.path() / "Resources/_ZORServer/Data/GLogic";
    WriteText(glogic / "maplist.json",
              R"({"map": [{"MapMidSid": {"MainId": 2, "SubId": 0}, "levelFile": "town"}]})");
    WriteText(glogic / "Level/town.json", Condition(0, 0, 0, {}, {}));
    engine::testing::Stepper::Options options;
    // The data path has to be in the options before the stepper is built from them.
    options.dataPath = dir.path().string();
    engine::testing::Stepper stepper(options);
    auto* first = engine::GameObject::Create("A")->AddComponent<GameMapHandler>();
    auto* second = engine::GameObject::Create("B")->AddComponent<GameMapHandler>();
    stepper.Step();
    EXPECT_EQ(GameMapHandler::Instance.get(), first);
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(second->Count(), 1);
    EXPECT_TRUE(first->GetMap(SNativeID(2, 0))->MapInfo->MapCondition);
}

}  // namespace
