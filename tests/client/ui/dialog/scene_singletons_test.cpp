/*
 * Drives the dialog scene singletons through real scene loads on a stepper and looks at who is
 * left afterwards. The managers settle on the first step, so the tests create their objects, step
 * once and only then ask the static instance members. Scene loads take frames as well, which is
 * why each check after a load waits three frames.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/stepper.h"
#include "engine/ui/standalone_input_module.h"
#include "ui/dialog/scene_singletons.h"

namespace {

// Counts input modules instead of objects named EventSystem, so a module that a scene brings under
// another name, such as Own, is counted too.
std::size_t EventSystems() {
    return engine::Object::FindObjectsOfType<engine::StandaloneInputModule>(true).size();
}

TEST(SceneSingletonsTest, EveryLoadedSceneFindsAUiEventSystem) {
    engine::testing::Stepper stepper;
    engine::SceneManager::Register("Bare", [](engine::Scene) { engine::GameObject::Create("X"); });
    engine::SceneManager::Register("WithOwn", [](engine::Scene) {
        engine::GameObject::Create("Own")->AddComponent<engine::StandaloneInputModule>();
    });
    auto* manager =
        engine::GameObject::Create("EventSystemManager")->AddComponent<ui::EventSystemManager>();
    // Held by Ref because this second manager is gone after the step; a raw pointer could not be
    // tested then.
    engine::Ref<ui::EventSystemManager> copy(
        engine::GameObject::Create("Copy")->AddComponent<ui::EventSystemManager>());
    stepper.Step();
    EXPECT_EQ(ui::EventSystemManager::instance.get(), manager);
    EXPECT_FALSE(copy);
    ASSERT_EQ(EventSystems(), 1u);
    ASSERT_NE(engine::GameObject::Find("EventSystem"), nullptr);

    // A single load replaces the scene that held it; the new scene gets its own.
    engine::SceneManager::LoadScene("Bare");
    stepper.StepFrames(3);
    EXPECT_EQ(EventSystems(), 1u);
    EXPECT_NE(engine::GameObject::Find("EventSystem"), nullptr);

    // A scene with its own gets no second one.
    engine::SceneManager::LoadScene("WithOwn");
    stepper.StepFrames(3);
    EXPECT_EQ(EventSystems(), 1u);
    EXPECT_EQ(engine::GameObject::Find("EventSystem"), nullptr);
}

TEST(SceneSingletonsTest, TheHolderKeepsItsFirstCopyAndTheTexturePublishesItsFirst) {
    engine::testing::Stepper stepper;
    auto* first = engine::GameObject::Create("Instance")->AddComponent<ui::Instance>();
    engine::Ref<ui::Instance> second(
        engine::GameObject::Create("Instance2")->AddComponent<ui::Instance>());
    auto* texture = engine::GameObject::Create("GuiTexture")->AddComponent<ui::GuiTexture>();
    engine::Ref<ui::GuiTexture> texture2(
        engine::GameObject::Create("GuiTexture2")->AddComponent<ui::GuiTexture>());
    stepper.Step();
    EXPECT_EQ(ui::Instance::instance.get(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(ui::GuiTexture::instance.get(), texture);
    // Unlike the second Instance above, a second GuiTexture stays alive; it just does not replace
    // the published one.
    EXPECT_TRUE(texture2);
    engine::SceneManager::Register("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    stepper.StepFrames(3);
    EXPECT_EQ(ui::Instance::instance.get(), first);  // kept across the load
}

}  // namespace
