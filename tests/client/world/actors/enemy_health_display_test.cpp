/*
 * Drives a name plate through its slider, background image and layout group, first by direct calls
 * on the display and then through the static ShowGauge, which is handed only the plate and two
 * numbers. The three references are wired by hand before the first call that uses them.
 */
#include "world/actors/enemy_health_display.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace {

TEST(EnemyHealthDisplay, SetsTheBarAndWidensTheNameOnce) {
    engine::testing::Stepper stepper;
    auto* plate = engine::GameObject::Create("plate");
    auto* display = plate->AddComponent<world::EnemyHealthDisplay>();
    auto* bar =
        engine::GameObject::Create("bar", &plate->transform())->AddComponent<engine::Slider>();
    auto* back =
        engine::GameObject::Create("back", &plate->transform())->AddComponent<engine::Image>();
    auto* name = plate->AddComponent<engine::HorizontalLayoutGroup>();
    display->healthBar = engine::Ref<engine::Slider>(bar);
    display->sliderBackground = engine::Ref<engine::Image>(back);
    display->nameBg = engine::Ref<engine::HorizontalLayoutGroup>(name);
    display->SetMaxHealth(300);
    EXPECT_FLOAT_EQ(bar->maxValue(), 300);
    // Setting the maximum also fills the bar, so the value reads 300 before any SetHealth.
    EXPECT_FLOAT_EQ(bar->value(), 300);
    display->SetHealth(120);
    EXPECT_FLOAT_EQ(bar->value(), 120);
    display->SetNameDisPadding();
    // The second call must not add to the first: the sides stay at 50, top and bottom at 5.
    display->SetNameDisPadding();
    EXPECT_FLOAT_EQ(name->padding.left, 50);
    EXPECT_FLOAT_EQ(name->padding.right, 50);
    EXPECT_FLOAT_EQ(name->padding.top, 5);
    EXPECT_FLOAT_EQ(name->padding.bottom, 5);
    // A monster's gauge: shown with its background only while not full.
    world::EnemyHealthDisplay::ShowGauge(*plate, 40, 100);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_TRUE(back->gameObject().activeSelf());
    // A full gauge hides the bar, yet its value is still written: the inactive slider reads 100
    // and no longer 40.
    world::EnemyHealthDisplay::ShowGauge(*plate, 100, 100);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(back->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->value(), 100);
}

}  // namespace
