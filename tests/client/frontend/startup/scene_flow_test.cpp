/*
 * Follows the front end from Init to the first screen, through scene changes and map loads, and
 * back through a full restart. The tests start loads on the MultiSceneHelper, advance the stepper
 * until a scene appears, and then check which scenes are loaded, which loading screen shows and
 * which objects survived. Persistent singletons must stay single throughout; the restart replaces
 * only the scene manager among those checked. Hold times are tested just before and just after
 * their limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/testing/log_capture.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/client_settings.h"
#include "frontend/startup/init_loader.h"
#include "frontend/startup/loader_scene.h"
#include "frontend/startup/multi_scene_helper.h"
#include "items/containers/instance_container.h"
#include "items/panels/gui_xml.h"
#include "net/client.h"
#include "tests/client/frontend/front_end_fixture.h"

namespace {

using net::Client;

using engine::SceneManager;
using frontend::LOADTYPE;
using frontend::MultiSceneHelper;

class SceneFlowTest : public fixtures::FrontEnd {
protected:
    // A stand-alone map with one object, so map loads can be tested without real map data.
    SceneFlowTest() {
        SceneManager::Register("TestMap",
                               [](engine::Scene) { engine::GameObject::Create("Ground"); });
    }
    bool Loaded(const char* name) { return SceneManager::IsLoaded(name); }
    // Counts the objects of a type, so a duplicate singleton shows up as 2 even when the instance
    // pointer looks right.
    template <typename T>
    std::size_t Count() {
        return engine::Object::FindObjectsOfType<T>(true).size();
    }
    // Returns as soon as the map is loaded, while the loading screen is still up; callers that
    // need the screen gone have to step past the hold themselves.
    void LoadMap() {
        Manager().NormalSingleSceneLoadAsset("TestMap", LOADTYPE::LOAD, true, false);
        ASSERT_TRUE(stepper.StepUntil([this] { return Loaded("TestMap"); }));
    }
};

struct FirstScreenCase {
    bool isDev;
    const char* firstScreen;
};

class FirstScreenTest : public SceneFlowTest,
                        public ::testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreenTest, DeveloperFlagChoosesTheFirstScreenAndTheMarker) {
    auto settings = std::make_shared<frontend::ClientSettings>();
    settings->isDev = GetParam().isDev;
    // Has to happen before OpenInit, because Init picks the first screen from these settings; the
    // registered object is used in place of the shipped file.
    engine::Resources::RegisterAsset(frontend::ClientSettings::Path, settings);
    OpenInit();
    ASSERT_TRUE(stepper.StepUntil([&] { return Loaded(GetParam().firstScreen); }));
    EXPECT_EQ(frontend::InitLoader::IsDevMode(), GetParam().isDev);
    EXPECT_EQ(frontend::InitLoader::Instance->_devMark->activeSelf(), GetParam().isDev);
    if (GetParam().isDev) {
        // The developer entry goes on to the character scene without a loading screen.
        ASSERT_TRUE(stepper.StepUntil([&] { return Loaded("CharacterSelection"); }));
        EXPECT_FALSE(Manager().Loader()->isShown());
        EXPECT_FALSE(Loaded("ClientLoginTemp"));
    } else {
        EXPECT_FALSE(Loaded("ServerEntry"));
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, FirstScreenTest,
                         ::testing::Values(FirstScreenCase{false, "ClientLoginTemp"},
                                           FirstScreenCase{true, "ServerEntry"}));

TEST_F(SceneFlowTest, ShippedSettingsOpenTheLoginSceneBehindTheFirstLoadScreen) {
    // Created before OpenInit so that it catches what is logged during the load.
    engine::testing::LogCapture log;
    OpenInit();
    EXPECT_FALSE(log.Contains("not loaded"));
    frontend::LoaderScene& first = *Manager().FirstLoader();
    // Attached before the first step. The bar is back at zero once the screen hides, so the
    // recorded values are the only trace of its growth.
    auto bar = RecordBar(first);
    stepper.Step();
    EXPECT_TRUE(first.isShown());
    EXPECT_FALSE(Manager().Loader()->isShown());
    ASSERT_TRUE(stepper.StepUntil([&] { return Loaded("ClientLoginTemp"); }));
    // The screen is still up in the frame in which the login scene becomes loaded and hides one
    // frame later, hence the separate step.
    EXPECT_TRUE(first.isShown());
    stepper.Step();  // the first frame after the load
    EXPECT_FALSE(first.isShown());
    EXPECT_FLOAT_EQ(first.barValue(), 0.0f);
    // The bar grew while the scene loaded.
    ASSERT_FALSE(bar->empty());
    EXPECT_GT(*std::max_element(bar->begin(), bar->end()), 0.0f);
    EXPECT_EQ(Manager()._loaderScene, SceneManager::GetSceneByName("Init"));
    // Loading the login scene does not make it active; Init keeps that role.
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Init"));
    EXPECT_EQ(engine::Application::targetFrameRate(), items::InstanceContainer::displayRefreshRate);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(engine::Application::runInBackground());
}

TEST_F(SceneFlowTest, ASecondInitKeepsTheFirstCopyOfEveryPersistentComponent) {
    OpenInitAndLogin();
    MultiSceneHelper* manager = MultiSceneHelper::Instance.get();
    frontend::GameDataManager* data = frontend::GameDataManager::instance.get();
    // A marker value: finding it later shows that the contents survived along with the object.
    data->PlayerData().SetUsername("keeper");
    items::InstanceContainer* holder = items::InstanceContainer::instance.get();
    items::GuiXML* texts = items::GuiXML::instance.get();
    Client* client = Client::Instance.get();

    // Additive mode keeps the first Init loaded, so its objects and the second set meet, and the
    // newcomers have to give way. The three frames let their removal finish before the counts.
    SceneManager::LoadScene("Init", engine::LoadSceneMode::Additive);
    stepper.StepFrames(3);

    EXPECT_EQ(MultiSceneHelper::Instance.get(), manager);
    EXPECT_EQ(frontend::GameDataManager::instance.get(), data);
    EXPECT_EQ(data->PlayerData().username(), "keeper");
    EXPECT_EQ(items::InstanceContainer::instance.get(), holder);
    EXPECT_EQ(items::GuiXML::instance.get(), texts);
    EXPECT_EQ(Client::Instance.get(), client);
    EXPECT_EQ(Count<MultiSceneHelper>(), 1u);
    EXPECT_EQ(Count<frontend::GameDataManager>(), 1u);
    EXPECT_EQ(Count<items::InstanceContainer>(), 1u);
    EXPECT_EQ(Count<items::GuiXML>(), 1u);
    EXPECT_EQ(Count<Client>(), 1u);
}

TEST_F(SceneFlowTest, MultipleSceneLoadSkipsLoadedScenesAndWaitsForEveryOperation) {
    OpenInitAndLogin();
    frontend::LoaderScene& screen = *Manager().Loader();
    screen._slider->SetMaxValue(100);  // a wide bar shows the per-frame growth
    auto bar = RecordBar(screen);
    int calls = 0;
    engine::testing::LogCapture log;
    // Init is already loaded, so only CharacterSelection needs a load, yet the log reports 2: it
    // counts the scenes asked for, not those left after skipping.
    Manager().LoadMultipleScene({"CharacterSelection", "Init"}, {"ClientLoginTemp"},
                                [&] { ++calls; });
    EXPECT_TRUE(log.Contains("Number of scene to be loaded : 2"));
    EXPECT_TRUE(screen.isShown());
    // Waits for the callback and not for a scene, so the checks below show that the load and the
    // unload were both finished when it fired.
    ASSERT_TRUE(stepper.StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Loaded("CharacterSelection"));
    EXPECT_FALSE(Loaded("ClientLoginTemp"));
    EXPECT_FALSE(screen.isShown());
    EXPECT_FLOAT_EQ(screen.barValue(), 0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Init"));
    ASSERT_FALSE(bar->empty());
    float previous = 0;
    for (float v : *bar) {
        // No recorded step may raise the bar by more than 1, with a small allowance for float
        // rounding. The final reset to zero gives a negative difference and passes.
        EXPECT_LE(v - previous, 1.0f + 1e-5f);
        previous = v;
    }
}

TEST_F(SceneFlowTest, MultipleSceneLoadWithNothingToDoEndsAtOnce) {
    OpenInitAndLogin();
    // Makes another scene active first, so the last check proves that even an empty request hands
    // the active role back to Init.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("ClientLoginTemp"));
    int calls = 0;
    Manager().LoadMultipleScene({}, {}, [&] { ++calls; });
    // No step lies between the call and this check, so the callback ran inside the call.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Manager().Loader()->isShown());
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Init"));
}

TEST_F(SceneFlowTest, ALoadOfAMissingSceneDoesNotKeepTheScreenUp) {
    OpenInitAndLogin();
    engine::testing::LogCapture log;
    // Covers an unknown name on both sides, once to load and once to unload. Neither may leave the
    // screen waiting for an operation that never completes.
    Manager().SingleSceneLoad("NoSuchScene", LOADTYPE::LOAD, true, false);
    Manager().LoadMultipleScene({}, {"NoSuchScene"});
    stepper.StepFrames(2);
    EXPECT_FALSE(Manager().Loader()->isShown());
}

TEST_F(SceneFlowTest, MapLoadKeepsItsScreenTwoSecondsAndThePersistentComponents) {
    OpenInitAndLogin();
    frontend::GameDataManager* data = frontend::GameDataManager::instance.get();
    LoadMap();
    EXPECT_FALSE(Loaded("Init"));
    EXPECT_FALSE(Loaded("ClientLoginTemp"));
    EXPECT_TRUE(Manager().Loader()->isShown());
    // Stops 0.1 s short of the hold; the next 0.2 s crosses it, so the screen must show at the
    // first check and be gone at the second.
    stepper.StepSeconds(MultiSceneHelper::MapLoadHoldSeconds - 0.1);
    EXPECT_TRUE(Manager().Loader()->isShown());
    stepper.StepSeconds(0.2);
    EXPECT_FALSE(Manager().Loader()->isShown());
    EXPECT_EQ(frontend::GameDataManager::instance.get(), data);
    EXPECT_TRUE(items::InstanceContainer::instance);
}

// One starting point for a restart. A time scale of 0 shows that the restart's hold does not
// depend on scaled game time, and fromMap starts it with Init already unloaded.
struct RestartCase {
    const char* name;
    float timeScale;
    bool fromMap;
};

class RestartTest : public SceneFlowTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, RestartReopensInitBehindTheScreenWithOneNewManager) {
    OpenInitAndLogin();
    if (GetParam().fromMap)
        LoadMap();
    // Longer than the two-second map hold, so the screen seen after the restart begins is not left
    // over from the map load.
    stepper.StepSeconds(3);
    MultiSceneHelper* old = MultiSceneHelper::Instance.get();
    // Ids, not addresses: a new object may take the address of a freed one.
    int oldId = old->GetInstanceID();
    int dataId = frontend::GameDataManager::instance->GetInstanceID();
    int clientId = Client::Instance->GetInstanceID();
    engine::Time::SetTimeScale(GetParam().timeScale);

    old->ReinitializeAllScene();
    // The old scenes go before Init is opened again, so this catches the gap between them, with
    // the screen up.
    ASSERT_TRUE(
        stepper.StepUntil([&] { return !Loaded("ClientLoginTemp") && !Loaded("TestMap"); }));
    EXPECT_TRUE(old->Loader()->isShown());
    stepper.StepSeconds(MultiSceneHelper::RestartHoldSeconds - 0.1);
    // The old manager is still in charge just before the hold ends, which is also why using its
    // pointer above is valid.
    EXPECT_EQ(MultiSceneHelper::Instance->GetInstanceID(), oldId);

    ASSERT_TRUE(stepper.StepUntil([&] { return Loaded("ClientLoginTemp"); }, 200));
    // The old manager has been replaced by now, so only its saved id may be used from here on. The
    // data manager and the client, by contrast, must keep their ids.
    EXPECT_NE(MultiSceneHelper::Instance->GetInstanceID(), oldId);
    EXPECT_TRUE(Loaded("Init"));
    EXPECT_EQ(Count<MultiSceneHelper>(), 1u);
    EXPECT_EQ(frontend::GameDataManager::instance->GetInstanceID(), dataId);
    EXPECT_EQ(Count<frontend::GameDataManager>(), 1u);
    EXPECT_EQ(Client::Instance->GetInstanceID(), clientId);
    EXPECT_EQ(Count<Client>(), 1u);
}

INSTANTIATE_TEST_SUITE_P(From, RestartTest,
                         ::testing::Values(RestartCase{"LoginScreen", 1.0f, false},
                                           RestartCase{"PausedGame", 0.0f, false},
                                           RestartCase{"Map", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFlowTest, SpinnerTurnsWhileTheGameIsPaused) {
    OpenInit();
    stepper.Step();
    engine::Time::SetTimeScale(0);
    auto* spinner = engine::GameObject::Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    auto before = spinner->transform().localRotation();
    stepper.StepSeconds(0.5);
    auto after = spinner->transform().localRotation();
    // Half a second has to give about a quarter turn, that is 180 degrees a second, even at time
    // scale 0. The 5 degrees of tolerance absorb the rounding of the wait to whole frames.
    EXPECT_NEAR(engine::Quaternion::Angle(before, after), 90.0f, 5.0f);
}

}  // namespace
