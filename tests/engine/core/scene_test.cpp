/*
 * Drives scene loading, unloading, object lookup and templates through a stepper that advances
 * frames by hand. The fixture registers three scenes whose builders create tagged objects and
 * managers, and the tests load them singly or additively. Many effects wait for the end of a
 * frame, so a test steps before it looks at them. Manager numbers its copies, which lets a test
 * tell whether an instance survived or was replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/singleton.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using engine::testing::Stepper;

// The serial says which copy this is, and the shared count says how many have woken, including
// those that are then turned away.
class Manager : public Component {
public:
    static inline Ref<Manager> Instance;
    static inline int wakes = 0;
    int serial = 0;
    void Awake() override {
        // Numbered before the instance check, so a rejected copy is counted too.
        serial = ++wakes;
        engine::KeepFirstInstance(Instance, *this);
    }
};

class Marker : public Component {};

void BuildInit(Scene) {
    GameObject::Create("Manager")->AddComponent<Manager>();
    GameObject::Create("Camera")->SetTag("MainCamera");
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The count is static and outlives a test; without the reset the expected serials would
        // depend on test order.
        Manager::wakes = 0;
        // Order matters: the scenes get their build indices from it, and a test below expects
        // Login at 1.
        SceneManager::Register("Init", BuildInit);
        SceneManager::Register("Login", [](Scene) {
            auto* root = GameObject::Create("LoginRoot");
            root->SetTag("Screen");
            GameObject::Create("Button", &root->transform())->SetTag("Screen");
            root->AddComponent<Marker>();
        });
        SceneManager::Register("Map", [](Scene) {
            GameObject::Create("Ground")->SetTag("Screen");
            GameObject::Create("Manager")->AddComponent<Manager>();
        });
    }
    // As a member it is constructed before SetUp runs, so it exists before the scenes are
    // registered.
    Stepper stepper;
};

TEST_F(SceneTest, SingleLoadKeepsTheFirstPersistentCopy) {
    SceneManager::LoadScene("Init");
    ASSERT_TRUE(Manager::Instance);
    Manager* first = Manager::Instance.get();
    EXPECT_EQ(first->serial, 1);
    // The first load took effect without a step, as the manager above was there at once; the
    // single load below is only carried out during a step.
    stepper.Step();
    SceneManager::LoadScene("Map", LoadSceneMode::Single);
    stepper.Step();  // the load happens at the end of this frame
    EXPECT_FALSE(SceneManager::IsLoaded("Init"));
    EXPECT_TRUE(SceneManager::IsLoaded("Map"));
    EXPECT_EQ(Manager::wakes, 2);  // the map's copy woke ...
    stepper.Step();                // ... and is gone at the end of the next frame
    // Init is unloaded but its manager lives on, because the first instance is kept across loads.
    // The camera from the same scene has no such protection and is gone.
    EXPECT_EQ(Manager::Instance.get(), first);
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
}

TEST_F(SceneTest, ReloadAfterTheFirstCopyIsDestroyedMakesANewInstance) {
    SceneManager::LoadScene("Init");
    // The object is only marked here and goes at the end of the frame. The load has to come after
    // that, or the new manager would find the old instance in place and be turned away.
    Object::Destroy(&Manager::Instance->gameObject());
    SceneManager::LoadScene("Init", LoadSceneMode::Single);
    stepper.Step();  // destruction first, then the load
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Manager::Instance->serial, 2);
}

// Runs on the very manager it destroys. That works because destruction waits for the end of the
// frame, so the task still reaches the load request on its next line.
engine::Task Restart(Manager& self) {
    co_await engine::WaitForSeconds(0.5);
    Object::Destroy(&self.gameObject());
    SceneManager::LoadScene("Init", LoadSceneMode::Single);
}

TEST_F(SceneTest, ARestartFromATaskReplacesTheManagerAndDropsOtherScenes) {
    SceneManager::LoadScene("Init");
    SceneManager::LoadScene("Login", LoadSceneMode::Additive);
    Manager* old = Manager::Instance.get();
    old->StartTask(Restart(*old));
    // Stops at 0.45 s, just short of the 0.5 s wait; the next 0.1 s carries the task past it and
    // through the reload.
    stepper.StepSeconds(0.45);
    EXPECT_EQ(Manager::Instance.get(), old);
    stepper.StepSeconds(0.1);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Manager::Instance->serial, 2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::IsLoaded("Login"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Init");
}

TEST_F(SceneTest, AdditiveLoadReportsProgressAndKeepsTheActiveScene) {
    // Spreads an asynchronous load over three frames, which gives the loop below three progress
    // values before the end.
    SceneManager::SetLoadFrames(3);
    SceneManager::LoadScene("Init");
    Scene init = SceneManager::GetActiveScene();
    EXPECT_EQ(init.name(), "Init");
    auto op = SceneManager::LoadSceneAsync("Login", LoadSceneMode::Additive);
    int completions = 0;
    op.OnCompleted([&] { ++completions; });
    std::vector<float> progress;
    while (!op.isDone()) {
        progress.push_back(op.progress());
        stepper.Step();
        // Ends the test if the operation never finishes, instead of looping forever.
        ASSERT_LT(progress.size(), 10u);
    }
    // The values seen are 0, 0.3 and 0.6; the step after the third completes the load and progress
    // jumps to 1.
    ASSERT_EQ(progress.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(progress[i], 0.3f * i, 1e-6f);
    EXPECT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), init);
    Scene login = SceneManager::GetSceneByName("Login");
    EXPECT_EQ(login.buildIndex(), 1);
    EXPECT_TRUE(SceneManager::SetActiveScene(login));
    // New objects go into the active scene, so this one lands in Login only because of the switch
    // just above.
    EXPECT_EQ(GameObject::Create("new")->scene(), login);

    auto unload = SceneManager::UnloadSceneAsync("Login");
    stepper.Step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(SceneManager::IsLoaded("Login"));
    // Unloading the active scene makes the remaining one active again.
    EXPECT_EQ(SceneManager::GetActiveScene(), init);
}

// A failed operation is still a finished one: code that waits for isDone does not hang, and has to
// ask failed() to learn the outcome.
TEST_F(SceneTest, UnknownScenesCompleteAtOnceWithAnError) {
    engine::testing::LogCapture log;
    auto load = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    auto unload = SceneManager::UnloadSceneAsync("Nowhere");
    auto byIndex = SceneManager::LoadSceneAsync(17);
    for (auto* op : {&load, &unload, &byIndex}) {
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, FindsObjectsByNameTagAndType) {
    SceneManager::LoadScene("Init");
    SceneManager::LoadScene("Login", LoadSceneMode::Additive);
    auto screens = GameObject::FindGameObjectsWithTag("Screen");
    // Only Init and Login are loaded, so Map's tagged Ground does not count. The root comes before
    // its child.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->name(), "LoginRoot");
    EXPECT_EQ(screens[1]->name(), "Button");
    EXPECT_EQ(GameObject::FindWithTag("MainCamera")->name(), "Camera");
    // Deactivating the root hides its whole subtree, so the button can't be found although it was
    // never switched off itself.
    GameObject::Find("LoginRoot")->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);  // inactive objects are not found
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    // Passing true includes inactive objects, which shows that the marker still exists.
    EXPECT_NE(Object::FindObjectOfType<Marker>(true), nullptr);
    // Kept objects are found too.
    EXPECT_EQ(Object::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SceneTest, TemplatesInstantiateAwakeAndPlaced) {
    SceneManager::LoadScene("Init");
    engine::Resources::RegisterTemplate("Prefabs/Crate",
                                        engine::ObjectTemplate("Crate", [](GameObject& go) {
                                            // The builder adds to the object it is given; children
                                            // have to be parented to it to become part of the
                                            // instance.
                                            go.AddComponent<Marker>();
                                            GameObject::Create("Lid", &go.transform());
                                        }));
    const auto* t = engine::Resources::LoadTemplate("Prefabs/Crate");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(engine::Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    auto* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* crate =
        Object::Instantiate(*t, {1, 2, 3}, engine::Quaternion::identity(), &parent->transform());
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->transform().parent(), &parent->transform());
    EXPECT_EQ(crate->transform().position(), engine::Vector3(1, 2, 3));
    // The position passed in is a world position: under a parent at x = 10, world x = 1 becomes
    // local 1 - 10 = -9.
    EXPECT_EQ(crate->transform().localPosition(), engine::Vector3(-9, 2, 3));
    EXPECT_NE(crate->FindChild("Lid"), nullptr);
    EXPECT_TRUE(crate->GetComponent<Marker>()->isActiveAndEnabled());
}

}  // namespace
