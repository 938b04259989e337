/*
 * Drives the main HUD hub through taps, key presses and stepped time, and reads the outcome from
 * labels, images and recording doubles. The fixture supplies the hub, dialog, chat, pinger and
 * connection; a test adds a player where it needs one, because most readings stay untouched until
 * a player exists. Timed behaviour such as pings and feedback messages is checked just before and
 * just after the expected moment. Where order matters, as with disconnecting before quitting, a
 * callback records the state at that instant.
 */
#include "ui/hud/ui_hud_functions.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "ui/chat/i_chat_hud.h"

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "models/assets/maplist_object.h"
#include "tests/client/ui/hud/hud_fixture.h"
#include "world/maps/maplist.h"

namespace {

using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::ActStateEnums;
using ZOR::Mobile::Enumerators::ItemTypeEnum;

// Adds setup for the two readings that need data beyond the player: the map label and the
// left-hand counter.
class HudTest : public fixtures::Hud {
protected:
    // The map list with one entry named after the active scene.
    void MapListWithActiveScene() {
        auto* maplist = services->AddComponent<world::Maplist>();
        maplist->mapList = std::make_shared<ZOR::Mobile::GameModels::MaplistObject>();
        // Placed first in the list so that picking an entry by position, not by scene name, would
        // show "Elsewhere".
        ZOR::Mobile::GameModels::Maps other;
        other.mapName = "Elsewhere";
        ZOR::Mobile::GameModels::Maps here;
        here.mapName = engine::SceneManager::GetActiveScene().name();
        maplist->mapList->map = {other, here};
    }
    // Writes the same value to both ids, so passing 0xFFFF empties the slot completely. A slot
    // with only one id at 0xFFFF behaves differently and has its own case in LeftHandTest.
    void LeftHand(std::uint16_t mainId, std::int32_t amount, ItemTypeEnum allowed) {
        auto& slot = playerItems->equipment[2];
        slot.mainId = mainId;
        slot.subId = mainId;
        slot.amount = amount;
        slot.firstAllowedType = allowed;
    }
};

TEST_F(HudTest, WakingPublishesTheHubWhereTheWorldLooksForIt) {
    // One object is published under both the interface and the concrete class, so either route
    // reaches the same hub.
    EXPECT_EQ(ui::IHudHub::Instance.get(), hub);
    EXPECT_EQ(ui::UIHUDFunctions::Instance.get(), hub);
    EXPECT_FALSE(hub->playerCoordinate());
    EXPECT_EQ(hub->chatInput->characterLimit(), ui::UIHUDFunctions::ChatCharacterLimit);
}

TEST_F(HudTest, TheGameMasterPanelTakesThePlaceOfTheChatSection) {
    ASSERT_EQ(ui::IChatHud::Instance.get(), hub);
    auto* chat = hub->chatSection->GetComponent<engine::Canvas>();
    ASSERT_NE(chat, nullptr);
    // Switched on explicitly, so the final check proves that opening the panel turned it off.
    chat->SetEnabled(true);
    ui::IChatHud::Instance.get()->OpenAdminPanel();
    EXPECT_TRUE(hub->adminPanel->enabled());
    EXPECT_FALSE(chat->enabled());
}

TEST_F(HudTest, BeforeThePlayerExistsOnlyTheClockMoves) {
    playerItems->gold = 5000;
    // A mark that number formatting would never produce: if the gold were written without a
    // player, 5,000 would replace it.
    hub->goldText->SetText("-");
    stepper.Step();
    EXPECT_EQ(Text("Clock"), "03/07 09:05");
    EXPECT_EQ(Text("Gold"), "-");
    EXPECT_EQ(Text("MapCoordinates"), "");
    EXPECT_EQ(Text("MapInfo"), "");
}

TEST_F(HudTest, ReadingsOfAFixtureCharacter) {
    MapListWithActiveScene();
    playerItems->gold = 1234567;
    LeftHand(40, 150, ItemTypeEnum::Arrow);
    // Coordinates are rounded down, not towards zero: 12.7 becomes 12, while -3.2 becomes -4. The
    // height, 3.0, does not appear in the label.
    AddPlayer(CharacterClassEnum::ArcherFemale, {12.7f, 3.0f, -3.2f});
    stepper.Step();
    stepper.Step();
    ASSERT_TRUE(hub->playerCoordinate());
    EXPECT_EQ(Text("Gold"), "1,234,567");
    EXPECT_EQ(Text("MapCoordinates"), "12 / -4");
    EXPECT_EQ(Text("MapInfo"), "[0][?] " + engine::SceneManager::GetActiveScene().name());
    EXPECT_EQ(hub->charClass, CharacterClassEnum::ArcherFemale);
    EXPECT_TRUE(Shown("Avatar2"));
    EXPECT_FALSE(Shown("Avatar0"));
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/AttackButton"), "UI/Attack/Archer");
    EXPECT_TRUE(Shown("LeftHandQuantity"));
    EXPECT_EQ(Text("LeftHandQuantity"), "Arrow: 150");
    EXPECT_EQ(Text("Fps"), "30fps");

    // With both ids at 0xFFFF the slot counts as empty, and one step is enough to hide the
    // counter.
    LeftHand(0xFFFF, 0, ItemTypeEnum::Arrow);
    stepper.Step();
    EXPECT_FALSE(Shown("LeftHandQuantity"));
}

// One row of the left-hand table. Visibility and text are separate expectations because the label
// can be visible while its text is left alone.
struct LeftHandCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and use only
    // letters, digits and underscores.
    const char* name;
    CharacterClassEnum charClass;
    std::uint16_t mainId;
    std::uint16_t subId;
    ItemTypeEnum allowed;
    bool shown;
    // The value "before" means the label must not have been written at all.
    const char* text;
};

class LeftHandTest : public HudTest, public ::testing::WithParamInterface<LeftHandCase> {};

TEST_P(LeftHandTest, ShowsTheCountOnlyForAnArrowOrTalismanSlot) {
    const LeftHandCase& c = GetParam();
    // Seeded before the player appears, so any later write to the label can be told apart from no
    // write.
    hub->leftHandQuantity->SetText("before");
    auto& slot = playerItems->equipment[2];
    slot.mainId = c.mainId;
    slot.subId = c.subId;
    slot.amount = 7;
    slot.firstAllowedType = c.allowed;
    AddPlayer(c.charClass);
    stepper.StepFrames(2);
    EXPECT_EQ(Shown("LeftHandQuantity"), c.shown);
    EXPECT_EQ(Text("LeftHandQuantity"), c.text);
}

// The swordsman and the brawler never see the counter, even with a matching item type. The shaman
// with a talisman gets "Talisman: 7", from the amount 7 that the test sets. A sword in the
// shaman's slot shows the label but leaves its text. In the last row only the main id is 0xFFFF
// while the sub id is 1: that is not empty enough to hide the label, yet not filled enough to
// write a count, so it stays visible with "before".
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftHandTest,
    ::testing::Values(LeftHandCase{"SwordsmanNever", CharacterClassEnum::SwordsmanMale, 40, 1,
                                   ItemTypeEnum::Arrow, false, "before"},
                      LeftHandCase{"BrawlerNever", CharacterClassEnum::BrawlerMale, 40, 1,
                                   ItemTypeEnum::Talisman, false, "before"},
                      LeftHandCase{"ShamanTalisman", CharacterClassEnum::ShamanFemale, 40, 1,
                                   ItemTypeEnum::Talisman, true, "Talisman: 7"},
                      LeftHandCase{"OtherTypeLeavesIt", CharacterClassEnum::ShamanFemale, 40, 1,
                                   ItemTypeEnum::Sword, true, "before"},
                      LeftHandCase{"HalfEmptyLeavesIt", CharacterClassEnum::ArcherFemale, 0xFFFF, 1,
                                   ItemTypeEnum::Arrow, true, "before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, TheMapLabelFollowsTheSceneOnTheFirstStepThere) {
    engine::SceneManager::Register("Second", [](engine::Scene) {});
    MapListWithActiveScene();
    // The same component that the helper has just added, reached through its static instance.
    auto* maplist = world::Maplist::instance.get();
    ZOR::Mobile::GameModels::Maps second;
    second.mapName = "Second";
    maplist->mapList->map.push_back(second);
    AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.StepFrames(2);
    engine::SceneManager::LoadScene("Second");
    ASSERT_TRUE(stepper.StepUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == "Second"; }));
    // The first player is gone with its scene, and the hub's reference already reads as empty. A
    // new player has to be added before the map label can be refreshed.
    EXPECT_FALSE(hub->playerCoordinate());
    AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.StepFrames(2);
    EXPECT_EQ(Text("MapInfo"), "[0][?] Second");
}

TEST_F(HudTest, PingShowsEachReplyAndALostOneNeverStopsIt) {
    stepper.Step();
    // The first echo leaves on the first step, without waiting for the interval.
    ASSERT_EQ(pinger->addresses, std::vector<std::string>{"192.0.2.1"});
    pinger->Answer(42);
    stepper.StepFrames(2);
    EXPECT_EQ(Text("Ping"), "42ms");
    // The next echo waits the interval.
    stepper.StepSeconds(1.9);
    // No second echo yet after two frames and 1.9 seconds; the next 0.2 seconds carry it past the
    // interval.
    EXPECT_EQ(pinger->addresses.size(), 1u);
    stepper.StepSeconds(0.2);
    ASSERT_EQ(pinger->addresses.size(), 2u);
    // This one is lost: given up at the time-out, the label keeps its value.
    stepper.StepSeconds(engine::Ping::timeout() + 0.1);
    EXPECT_EQ(Text("Ping"), "42ms");
    // The interval is counted anew once the lost echo has been given up, so the third one follows
    // a full wait after the time-out.
    stepper.StepSeconds(ui::UIHUDFunctions::PingIntervalSeconds + 0.1);
    ASSERT_EQ(pinger->addresses.size(), 3u);
    pinger->Answer(17);
    stepper.StepFrames(2);
    EXPECT_EQ(Text("Ping"), "17ms");
}

TEST_F(HudTest, StanceButtonsToggleAndShowTheirImages) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    driver.Tap("Canvas/HUD/WalkRun");
    driver.Tap("Canvas/HUD/AttackIdle");
    // Each button calls its own method on the player, once per tap and in the order of the taps.
    EXPECT_EQ(own->calls, (std::vector<std::string>{"ToggleRun", "TogglePeaceMode"}));
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/WalkRun"), "UI/Stance/Run");
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/AttackIdle"), "UI/Stance/Peace");
    // A second tap switches back, so the image has to follow the player's stance and not merely
    // change once.
    driver.Tap("Canvas/HUD/WalkRun");
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/WalkRun"), "UI/Stance/Walk");
}

TEST_F(HudTest, StanceButtonsDoNothingWithAnInvalidBody) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    // Each of these states is enough by itself to block both buttons.
    for (ActStateEnums state : {ActStateEnums::EM_ACT_DIE, ActStateEnums::EM_ACT_WAITING,
                                ActStateEnums::EM_REQ_GATEOUT}) {
        own->state = state;
        driver.Tap("Canvas/HUD/WalkRun");
        driver.Tap("Canvas/HUD/AttackIdle");
    }
    // Cleared first, so that the falling action alone has to block the next tap.
    own->state = {};
    own->action = ActionEnums::GLAT_FALLING;
    driver.Tap("Canvas/HUD/WalkRun");
    EXPECT_TRUE(own->calls.empty());
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/WalkRun"), "UI/Stance/Walk");
}

TEST_F(HudTest, TheLootButtonRaisesItsEventForItsHandlers) {
    // Tapped with nobody listening, and again after the listener is removed, so only the middle
    // tap may count.
    driver.Tap("Canvas/HUD/Loot");
    int raised = 0;
    const int id = hub->OnPickUpItemButtonClick.AddListener([&] { ++raised; });
    driver.Tap("Canvas/HUD/Loot");
    hub->OnPickUpItemButtonClick.RemoveListener(id);
    driver.Tap("Canvas/HUD/Loot");
    EXPECT_EQ(raised, 1);
}

TEST_F(HudTest, ExitAsksFirstAndOnlyYesDisconnectsAndQuits) {
    driver.Tap("Canvas/HUD/Exit");
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "Leave the game?");
    EXPECT_EQ(dialog->_dialogButtonYes->text(), "Yes");
    EXPECT_EQ(dialog->_dialogButtonNo->text(), "No");
    // Close acts as "No": the dialog goes away, nothing is sent and the application keeps running.
    driver.Tap("Canvas/Dialog/Close");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_FALSE(engine::Application::isQuitRequested());

    // Starts as true so that the test also fails if the disconnect callback never runs. The
    // callback overwrites it with the quit state at the moment of disconnecting, which must still
    // be false.
    bool quitBeforeDisconnect = true;
    connection->onDisconnect = [&] {
        quitBeforeDisconnect = engine::Application::isQuitRequested();
    };
    driver.Tap("Canvas/HUD/Exit");
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_EQ(connection->sent, std::vector<std::string>{"Disconnect"});
    EXPECT_FALSE(quitBeforeDisconnect);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(HudTest, CharacterSelectDisconnectsFirstThenQuitsWithoutAsking) {
    bool quitBeforeDisconnect = true;
    connection->onDisconnect = [&] {
        quitBeforeDisconnect = engine::Application::isQuitRequested();
    };
    driver.Tap("Canvas/HUD/CharacterSelect");
    // Unlike the exit button, this one goes straight ahead without a question.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(connection->sent, std::vector<std::string>{"Disconnect"});
    EXPECT_FALSE(quitBeforeDisconnect);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_TRUE(log.Contains("QUIT"));
}

TEST_F(HudTest, TheServerListOnlyAsks) {
    driver.Tap("Canvas/HUD/ServerList");
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_dialogMessage->text(), "Server list?");
    // Accepting only closes the dialog: neither a message nor a quit request may follow.
    driver.Tap("Canvas/Dialog/Continue");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

TEST_F(HudTest, FeedbackMessagesHideOnTheirOwnTimers) {
    // The second argument names the style, and the hub turns it into a colour: "DISABLE" comes out
    // as red.
    hub->MessageFeedback("First", "DISABLE");
    EXPECT_TRUE(Shown("MessageFeedback"));
    EXPECT_EQ(hub->messageFeedback->color, ui::UITextControl::RED);
    stepper.StepSeconds(2.0);
    hub->MessageFeedback("Second", "PALEGREEN");
    EXPECT_EQ(Text("MessageFeedback"), "Second");
    EXPECT_EQ(hub->messageFeedback->color, ui::UITextControl::PALEGREEN);
    // The first message's timer hides the second one a second after it appeared.
    stepper.StepSeconds(1.1);
    EXPECT_FALSE(Shown("MessageFeedback"));
}

TEST_F(HudTest, SendingOnTheWhisperChannelLeavesTheNameInTheInput) {
    AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    // A name made only of spaces counts as no name, so the input receives a bare "@" to complete
    // by hand.
    chat->whisperName = "   ";
    driver.Tap("Canvas/HUD/Whisper");
    EXPECT_TRUE(driver.IsShown("Canvas/HUD/ChatSection/ChatInput"));
    EXPECT_EQ(driver.FieldText("Canvas/HUD/ChatSection/ChatInput"), "@");
    EXPECT_FALSE(hub->targetInfo->enabled());

    chat->whisperName = "Friend";
    driver.Tap("Canvas/HUD/Whisper");
    // The trailing space lets the message be typed directly after the name.
    EXPECT_EQ(driver.FieldText("Canvas/HUD/ChatSection/ChatInput"), "@Friend ");
    hub->chatInput->SetText("@Friend hello");
    driver.Tap("Canvas/HUD/ChatSection/Send");
    EXPECT_EQ(chat->calls.back(), "AddChat @Friend hello from 1 on Whisper");
    // After sending, the input returns to the prefix so the conversation can go on; on the general
    // channel it is emptied instead.
    EXPECT_EQ(driver.FieldText("Canvas/HUD/ChatSection/ChatInput"), "@Friend ");
}

TEST_F(HudTest, ALineTheCommandCheckTakesIsNotSent) {
    AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    // Makes the chat double's command check claim the line, so the sending stops there.
    chat->passes = false;
    hub->chatInput->SetText("/sit");
    hub->StartMessage();
    // The whole list is compared, which proves that the command check was the only call and no
    // AddChat followed.
    EXPECT_EQ(chat->calls, std::vector<std::string>{"Command /sit"});
    chat->passes = true;
    hub->chatInput->SetText("hi");
    // The other way to submit a line; it must go through the same check and then send.
    hub->OnEnterChat();
    EXPECT_EQ(chat->calls.back(), "AddChat hi from 1 on General");
    EXPECT_EQ(hub->chatInput->text(), "");
}

TEST_F(HudTest, OpeningTheTradeWindowSwapsTheEquipmentForTheMainView) {
    // Starts from the opposite arrangement, so both canvases have to change for the checks to
    // pass.
    hub->equipment->SetEnabled(true);
    hub->mainView->SetEnabled(false);
    hub->OpenTradeWindow();
    EXPECT_TRUE(hub->trade->enabled());
    EXPECT_TRUE(hub->inventory->enabled());
    EXPECT_FALSE(hub->targetInfo->enabled());
    EXPECT_TRUE(hub->mainView->enabled());
    EXPECT_FALSE(hub->equipment->enabled());
    EXPECT_TRUE(hub->characterRendererActivator);
    EXPECT_TRUE(hub->IsTradeOpen());
    hub->CloseTradeWindow();
    EXPECT_FALSE(hub->IsTradeOpen());
    // The inventory was opened along with the trade, and it closes with it too.
    EXPECT_FALSE(hub->inventory->enabled());
}

TEST_F(HudTest, TheMinimapButtonFlipsTheMinimap) {
    driver.Tap("Canvas/HUD/MinimapButton");
    EXPECT_FALSE(Shown("Minimap"));
    driver.Tap("Canvas/HUD/MinimapButton");
    EXPECT_TRUE(Shown("Minimap"));
}

TEST_F(HudTest, DestroyingByTagTakesOnlyThatTag) {
    auto* ring = engine::GameObject::Create("ring");
    ring->SetTag("Duel");
    auto* other = engine::GameObject::Create("other");
    other->SetTag("Untagged");
    ui::UIHUDFunctions::DestroyObjectsWithTag("Duel");
    // The tagged object is looked up only after a frame, when its destruction has taken effect.
    stepper.Step();
    EXPECT_EQ(engine::GameObject::Find("ring"), nullptr);
    EXPECT_NE(engine::GameObject::Find("other"), nullptr);
}

TEST_F(HudTest, TheLeftBracketKeySwitchesTheShowcaseCamera) {
    auto* playerCam = engine::GameObject::Create("PlayerCam");
    hub->playerCam = playerCam;
    // An empty template is enough here, since only the existence of the spawned camera is checked.
    engine::ObjectTemplate showcase("Showcase", nullptr);
    hub->showcaseCam = &showcase;
    driver.PressKey(engine::KeyCode::LeftBracket);
    EXPECT_TRUE(hub->onShowcase);
    EXPECT_FALSE(playerCam->activeSelf());
    // Keeps its own reference to the spawned camera, so that its destruction can still be observed
    // after the hub has switched back.
    engine::Ref<engine::GameObject> camera = hub->instantiateCam;
    EXPECT_TRUE(camera);
    driver.PressKey(engine::KeyCode::LeftBracket);
    stepper.Step();
    EXPECT_FALSE(hub->onShowcase);
    EXPECT_TRUE(playerCam->activeSelf());
    // A reference to a destroyed object reads as false, which is how the removal of the showcase
    // camera shows.
    EXPECT_FALSE(camera);
}

}  // namespace
