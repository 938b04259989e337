/*
 * Drives the character screen's start button and checks what comes out of it: the character's
 * folder on disk, the macro load, the validation request, the message text and the busy state.
 * OpenAndChoose opens a list of two characters and taps one, a tap on Start issues the request,
 * and Answer plays the server by handing a reply straight to the PlayerHandler singleton. Time
 * passes only when the stepper is advanced, so timeouts are exact. A reply makes sense only after
 * the screen is open, since it goes through that singleton.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "world/maps/maplist.h"
#include "world/scenes/map_scenes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/application.h"
#include "items/containers/instance_container.h"
#include "protocol/messages/responses/world_responses.h"
#include "tests/client/doubles/recording_stores.h"
#include "tests/client/frontend/characters/character_fixture.h"
#include "world/registry/player_handler.h"

namespace {

using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;
using ZOR::Mobile::Server::Shared::Models::Responses::ValidationResponse;

constexpr const char* Start = "CharacterSelection/SelectionPanel/StartButton";
constexpr const char* ConnectProblem = "There is a problem while connecting to the server.";

class StartTest : public fixtures::CharacterScreen {
protected:
    // The first entry is "c-1" in each case; the second takes the given id, or "c-2" when that id
    // is "c-1" too, so the list never holds a duplicate. The slot is tapped independently of the
    // id: OpenAndChoose("c-2", 0) lists c-2 but chooses c-1.
    void OpenAndChoose(const std::string& id = "c-1", int slot = 0) {
        OpenCharacters(
            ListBody(1, Entry("c-1", 1, 0) + "," + Entry(id == "c-1" ? "c-2" : id, 4, 1)));
        // Swapped in before Start is tapped, so that the macro load is written to the call log,
        // which the tests then read.
        items::InstanceContainer::instance->macroChatDataList =
            std::make_shared<doubles::RecordingChatMacros>(calls);
        ui.Tap(Slot(slot));
    }
    // The message is processed within this call, so its effects can be checked without a step. It
    // carries no client id, which is enough for refusals; the success tests build their own
    // message.
    void Answer(ValidationResponseStatus status) {
        auto m = std::make_shared<ValidationResponse>();
        m->Status = status;
        world::PlayerHandler::Instance->ProcessMessage(m);
    }
    // The id is joined to the data path as it stands, so an id such as "../x" names a place
    // outside that path.
    std::filesystem::path Folder(const std::string& id) {
        return std::filesystem::path(engine::Application::persistentDataPath()) / id;
    }
    doubles::CallLog calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(StartTest, PreparesTheFolderLoadsTheMacrosAndSendsTheValidation) {
    OpenAndChoose("c-2", 0);
    ui.Tap(Slot(1));  // the last click decides
    // Without this check, a folder left from before would let the next expectation pass even if
    // the tap created nothing.
    ASSERT_FALSE(std::filesystem::exists(Folder("c-2")));
    ui.Tap(Start);
    EXPECT_TRUE(std::filesystem::is_directory(Folder("c-2")));
    EXPECT_EQ(*calls, std::vector<std::string>{"macroChatDataList.Load"});
    ASSERT_EQ(connection.validations.size(), 1u);
    const auto& sent = connection.validations[0];
    EXPECT_EQ(sent.UserId, "u-1");
    EXPECT_EQ(sent.Password, "pw-secret");
    EXPECT_EQ(sent.CharId, "c-2");
    EXPECT_TRUE(Hub().IsBusy());
    // Pending: the button cannot be pressed again.
    EXPECT_FALSE(ui.IsInteractable(Start));
    // A direct call gets round the disabled button, so the count staying at one shows that
    // StartGame itself refuses while a request is pending.
    Login().StartGame();
    EXPECT_EQ(connection.validations.size(), 1u);
    EXPECT_FALSE(log.Contains("pw-secret"));
}

TEST_F(StartTest, ASecondEntryLeavesTheFolderAndItsFilesAlone) {
    OpenAndChoose();
    // The folder must exist before the stream opens, because an ofstream does not create
    // directories and would fail silently.
    std::filesystem::create_directories(Folder("c-1"));
    std::ofstream(Folder("c-1") / "chatMacro.save") << "kept";
    ui.Tap(Start);
    // The refusal ends the wait; without it the second tap would meet a disabled button and only
    // one validation would be sent.
    Answer(ValidationResponseStatus::AlreadyOnline);
    ui.Tap(Start);
    EXPECT_EQ(connection.validations.size(), 2u);
    std::ifstream in(Folder("c-1") / "chatMacro.save");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(calls->size(), 2u);
}

TEST_F(StartTest, AnIdThatCannotNameAFolderIsRefusedWithNothingCreatedOrSent) {
    OpenAndChoose("../x", 1);
    ui.Tap(Start);
    EXPECT_TRUE(connection.validations.empty());
    EXPECT_TRUE(calls->empty());
    // Joined to the data path, "../x" resolves to a sibling "x" of the data folder, which is where
    // a stray folder would appear.
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "x"));
    EXPECT_EQ(Message(), "Invalid Character Select");
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_TRUE(log.Contains("cannot name a folder"));
    EXPECT_TRUE(ui.IsInteractable(Start));
}

TEST_F(StartTest, ARefusalShowsItsTextAndAllowsANewRequest) {
    OpenAndChoose();
    ui.Tap(Start);
    Answer(ValidationResponseStatus::AlreadyOnline);
    EXPECT_EQ(Message(), "Account already logged in!");
    EXPECT_TRUE(MessageShown());
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_TRUE(ui.IsInteractable(Start));
    ui.Tap(Start);
    EXPECT_EQ(connection.validations.size(), 2u);
    // No stale wait from the first request clears the second.
    stepper.StepSeconds(9);
    EXPECT_TRUE(Hub().IsBusy());
}

TEST_F(StartTest, StatusEightOnlyClearsTheBusyIndicator) {
    OpenAndChoose();
    ui.Tap(Start);
    Answer(ValidationResponseStatus::UserStorageCannotLoad);
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(ui.IsInteractable(Start));
}

TEST_F(StartTest, WithoutAnAnswerInTenSecondsTheScreenGivesUpAndALateAnswerStillShows) {
    OpenAndChoose();
    ui.Tap(Start);
    // The two steps stand on either side of the ten-second limit: 9.5 s is still pending, and 9.5
    // + 0.6 = 10.1 s is past it.
    stepper.StepSeconds(9.5);
    EXPECT_TRUE(Hub().IsBusy());
    EXPECT_FALSE(ui.IsInteractable(Start));
    stepper.StepSeconds(0.6);
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_EQ(Message(), ConnectProblem);
    EXPECT_TRUE(ui.IsInteractable(Start));
    Answer(ValidationResponseStatus::AccountBlocked);
    EXPECT_EQ(Message(), "Account Blocked");
}

TEST_F(StartTest, AClosedConnectionSendsNothing) {
    OpenAndChoose();
    // Closed before the tap, so the failure shows at once, with the same text as the timeout but
    // no wait.
    connection.open = false;
    ui.Tap(Start);
    EXPECT_TRUE(connection.validations.empty());
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_EQ(Message(), ConnectProblem);
    EXPECT_TRUE(ui.IsInteractable(Start));
}

TEST_F(StartTest, TheWorldRegistryOutlivesTheCharacterScene) {
    OpenAndChoose();
    ASSERT_TRUE(world::PlayerHandler::Instance);
    auto* handler = world::PlayerHandler::Instance.get();
    Manager().SingleSceneLoad("CharacterSelection", frontend::LOADTYPE::UNLOAD, false, false);
    ASSERT_TRUE(
        stepper.StepUntil([] { return !engine::SceneManager::IsLoaded("CharacterSelection"); }));
    stepper.Step();
    EXPECT_EQ(world::PlayerHandler::Instance.get(), handler);
    // A success is kept in the registry and the chosen-character asset.
    auto m = std::make_shared<ValidationResponse>(std::uint16_t{42});
    m->Status = ValidationResponseStatus::Success;
    m->MaxClient = 100;
    m->Position = {1, 2, 3};
    handler->ProcessMessage(m);
    // The 42 given to the message constructor has to arrive in both places, the registry and the
    // chosen character.
    EXPECT_EQ(handler->clientId, 42);
    EXPECT_EQ(Chosen().m_unitId, 42);
    EXPECT_FLOAT_EQ(Chosen().m_position.z, 3);
}

TEST_F(StartTest, ASuccessEntersTheChosenCharactersMapFromTheCharacterScene) {
    world::MapScenes::RegisterFromData();
    OpenAndChoose("c-2", 0);
    // Set before the success is processed, because that reply starts the map load and 2 selects
    // "Greenvale".
    Chosen().m_lastMap = 2;  // the sample map "Greenvale"
    ASSERT_TRUE(world::Maplist::instance);
    auto m = std::make_shared<ValidationResponse>(std::uint16_t{7});
    m->Status = ValidationResponseStatus::Success;
    m->MaxClient = 100;
    world::PlayerHandler::Instance->ProcessMessage(m);
    EXPECT_TRUE(stepper.StepUntil([] { return engine::SceneManager::IsLoaded("Greenvale"); }));
}

}  // namespace
