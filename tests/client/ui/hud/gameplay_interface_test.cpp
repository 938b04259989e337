/*
 * Checks that a map's start brings in the gameplay interface once and that a second map reuses it.
 * The pinger, the registered template and the holder's path have to be in place before the first
 * MapCondition steps, since that step creates the interface from them.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/ping.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "tests/client/doubles/recording_pinger.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/scene_singletons.h"
#include "world/maps/gameplay_ui_holder.h"
#include "world/maps/map_condition_component.h"

namespace {

TEST(GameplayInterface, AMapWithoutOneGetsExactlyOne) {
    engine::testing::Stepper stepper;
    engine::testing::UiDriver driver{stepper};
    auto pinger = std::make_shared<doubles::RecordingPinger>();
    engine::Ping::SetPinger(pinger);
    ui::RegisterGameplayInterface();
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<world::GameplayUiHolder>();
    holder->UIGameplay = ui::GameplayInterfacePath;

    engine::GameObject::Create("Map")->AddComponent<world::MapCondition>();
    stepper.Step();
    // Asserted, not expected, because the lines below dereference singletons that exist only once
    // the interface does.
    ASSERT_TRUE(ui::UISceneGameplay::instance);
    EXPECT_EQ(ui::IHudHub::Instance.get(), ui::UIHUDFunctions::Instance.get());
    EXPECT_TRUE(ui::GenericDialogBox::Instance);
    EXPECT_NE(driver.Find("UIGameplay(Clone)/HUD/Exit"), nullptr);
    // The skill window and the 24 hot-key buttons, which are the hub's.
    EXPECT_FALSE(driver.IsShown("UIGameplay(Clone)/HUD/SkillWindow"));
    driver.Tap("UIGameplay(Clone)/HUD/Skills");
    EXPECT_TRUE(driver.IsShown("UIGameplay(Clone)/HUD/SkillWindow/SkillBar/Slot23"));
    ASSERT_EQ(ui::UIHUDFunctions::Instance->skillHotkey.size(), 24u);
    // Index 23 is the last of the 24 buttons, so the array's order matches the numbers in the
    // object names.
    EXPECT_EQ(ui::UIHUDFunctions::Instance->skillHotkey[23].get(),
              driver.Find("UIGameplay(Clone)/HUD/SkillHotkeys/Hotkey23"));

    engine::GameObject::Create("Map2")->AddComponent<world::MapCondition>();
    stepper.Step();
    EXPECT_EQ(engine::Object::FindObjectsOfType<ui::UIHUDFunctions>().size(), 1u);
    // Still a single address after two maps: the second map started no ping of its own.
    EXPECT_EQ(pinger->addresses.size(), 1u);
}

}  // namespace
