/*
 * Plays the small interface animations in simulated time and samples scale, position, angle or
 * alpha at chosen moments. Most effects run as tweens, which is why several tests ask Tween
 * whether an object is still being animated. Components that act on being enabled are set up on an
 * inactive object, or switched off and on again, so that they see the test's values. The slide
 * tests have their own fixture with a canvas, a panel and two buttons.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "ui/widgets/parallax.h"
#include "ui/widgets/pop_animations.h"
#include "ui/widgets/quick_chat_animation.h"
#include "ui/widgets/slide_animation.h"
#include "ui/widgets/ui_fade.h"

namespace {

using engine::GameObject;
using engine::Tween;
using engine::Vector3;

class UiAnimationTest : public ::testing::Test {
protected:
    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
};

// Disabling either pop behaviour cancels every tween of the application.
TEST_F(UiAnimationTest, DisablingAPopStopsEveryOtherRunningTween) {
    for (bool bounceIn : {true, false}) {
        auto* popped = GameObject::Create("Popped");
        if (bounceIn)
            popped->AddComponent<ui::BounceInUI>();
        else
            popped->AddComponent<ui::BounceOutUi>()->Speed = 5;
        stepper.StepSeconds(0.2);
        EXPECT_TRUE(Tween::IsTweening(*popped)) << bounceIn;
        auto* panel = GameObject::Create("Panel");
        // A tween on an unrelated object that needs three seconds. It is nowhere near its end when
        // the pop is disabled, so only the disabling can have stopped it.
        Tween::Move(*panel, {10, 0, 0}, 3);
        stepper.Step();
        popped->SetActive(false);
        EXPECT_FALSE(Tween::IsTweening(*panel)) << bounceIn;
        EXPECT_EQ(Tween::runningCount(), 0) << bounceIn;
    }
}

TEST_F(UiAnimationTest, BounceInGrowsFromNothingAfterItsDelayEveryTimeItIsEnabled) {
    auto* popped = GameObject::Create("Popped");
    auto* bounce = popped->AddComponent<ui::BounceInUI>();
    bounce->Delay = 0.5f;
    // Switching off and on starts the animation afresh, this time with the delay of 0.5. The scale
    // of 1 set in between shows that nothing changes during the delay.
    popped->SetActive(false);
    popped->transform().SetLocalScale({1, 1, 1});
    popped->SetActive(true);
    stepper.StepSeconds(0.4);
    EXPECT_EQ(popped->transform().localScale(), Vector3(1, 1, 1));
    stepper.StepSeconds(0.2);
    // At 0.6 seconds the delay is over and the growth has begun from zero, hence the small scale.
    EXPECT_LT(popped->transform().localScale().x, 0.5f);
    stepper.StepSeconds(1.0);
    EXPECT_NEAR(popped->transform().localScale().x, 1, 1e-4f);
}

TEST_F(UiAnimationTest, BounceOutWithBothEndFlagsDestroysItsObject) {
    auto* popped = GameObject::Create("Popped");
    auto* bounce = popped->AddComponent<ui::BounceOutUi>();
    bounce->DisableOnEnd = true;
    bounce->DestroyOnEnd = true;
    // The reference turns false once the object is destroyed. The raw pointer cannot tell, and
    // must not be used after that point.
    const engine::Ref<GameObject> ref(popped);
    stepper.StepSeconds(0.5);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(popped->transform().localScale().x, 0.5f, 0.05f);
    stepper.StepSeconds(0.6);
    // With both flags set the object is gone, not merely inactive.
    EXPECT_FALSE(ref);
}

TEST_F(UiAnimationTest, FloatGoesOneUnitDownAndBackEachSecondWithoutEnd) {
    auto* icon = GameObject::Create("Icon");
    icon->transform().SetLocalPosition({0, 5, 0});
    icon->AddComponent<ui::FloatEffect>();
    stepper.Step();
    // From 5 the icon reaches 4 after one second and is back at 5 after two. The tolerance covers
    // the extra frame stepped beforehand.
    const std::array<float, 4> want{4, 5, 4, 5};
    for (float y : want) {
        stepper.StepSeconds(1.0);
        EXPECT_NEAR(icon->transform().localPosition().y, y, 0.02f);
    }
    EXPECT_TRUE(Tween::IsTweening(*icon));
}

TEST_F(UiAnimationTest, RandomFloatStaysWithinItsRanges) {
    auto* icon = GameObject::Create("Icon");
    icon->transform().SetLocalPosition({0, 5, 0});
    auto* effect = icon->AddComponent<ui::FloatEffect>();
    effect->random = true;
    effect->MinDistance = 1;
    effect->MaxDistance = 2;
    effect->MinSpeed = 1;
    effect->MaxSpeed = 2;
    float lowest = 5;
    for (int frame = 0; frame < 300; ++frame) {
        stepper.Step();
        lowest = std::min(lowest, icon->transform().localPosition().y);
    }
    // The distance is drawn at random between 1 and 2, so only limits can be checked: from 5 the
    // lowest point lies between 4 and 3, with a small margin on both sides.
    EXPECT_LE(lowest, 4.05f);
    EXPECT_GE(lowest, 2.99f);
}

TEST_F(UiAnimationTest, SpinTurnsClockwiseForItsRotationsThenStops) {
    auto* icon = GameObject::Create("Icon");
    // The starting angle shows that the spin begins from zero. A quarter turn back from 0 is 270,
    // whereas from 45 it would be 315.
    icon->transform().SetLocalEulerAngles({0, 0, 45});
    icon->AddComponent<ui::SpinUI>()->rotations = 3;
    stepper.Step();
    stepper.StepSeconds(0.25);
    // Clockwise seen from the front: the angle about z falls.
    EXPECT_NEAR(icon->transform().localEulerAngles().z, 270, 3);
    stepper.StepSeconds(2.6);
    // Three rotations take three seconds, so the tween still runs after about 2.85 and has ended
    // after about 3.15.
    EXPECT_TRUE(Tween::IsTweening(*icon));
    stepper.StepSeconds(0.3);
    EXPECT_FALSE(Tween::IsTweening(*icon));
    // A full turn may be read as just above 0 or just below 360, so both ends are accepted.
    const float z = icon->transform().localEulerAngles().z;
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
}

TEST_F(UiAnimationTest, FadeInRaisesTheGroupFromZeroOverItsDuration) {
    auto* panel = GameObject::Create("Panel");
    panel->AddComponent<ui::UIFade>()->fadeDuration = 2;
    stepper.Step();
    // The test adds no CanvasGroup itself; the fade has to supply it.
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.05f);
    stepper.StepSeconds(1.0);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    stepper.StepSeconds(1.1);
    EXPECT_GE(group->alpha, 1);
}

TEST_F(UiAnimationTest, QuickChatEntriesAppearAsTheCircleFillsAndHideOnDisable) {
    auto& menu = engine::RectTransform::Create("QuickChat");
    auto* slider = menu.gameObject().AddComponent<engine::Slider>();
    // The maximum is shared out among the entries: 100 / 4 = 25 per entry.
    slider->SetMaxValue(100);
    std::vector<engine::Ref<GameObject>> items;
    for (int i = 0; i < 4; ++i) {
        auto* item = GameObject::Create("Entry", &menu.transform());
        item->SetActive(false);
        items.emplace_back(item);
    }
    // Inactive while the list is assigned, because enabling the menu already shows the first
    // entry.
    menu.gameObject().SetActive(false);
    auto* quick = menu.gameObject().AddComponent<ui::QuickChatAnimation>();
    quick->items = items;
    menu.gameObject().SetActive(true);
    auto shown = [&] {
        std::array<bool, 4> s{};
        for (std::size_t i = 0; i < 4; ++i)
            s[i] = items[i]->activeSelf();
        return s;
    };
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_FLOAT_EQ(quick->itemSplitAmount, 25);
    // The second entry is due when the circle reaches 25, a quarter of a second in. The checks at
    // 0.23 and 0.27 seconds lie on either side of that, and by 0.77 the fourth, due at 75, is
    // visible too.
    stepper.StepSeconds(0.23);
    EXPECT_FALSE(items[1]->activeSelf());
    stepper.StepSeconds(0.04);
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, true, false, false}));
    stepper.StepSeconds(0.5);
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, true, true, true}));
    menu.gameObject().SetActive(false);
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(UiAnimationTest, ParallaxTiltsWithThePointersViewportPlace) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* card = GameObject::Create("Card");
    card->transform().SetEulerAngles({0, 20, 0});
    card->AddComponent<ui::Parallax>()->modifier = 10;
    // The right edge at half height is the viewport point (1, 0.5). Times the modifier of 10, its
    // y gives a tilt of 5 about x and its x gives 10 about y. The card's earlier yaw of 20 is
    // replaced, not added to.
    engine::Input::state().SetMousePosition(
        {static_cast<float>(camera->pixelWidth()), camera->pixelHeight() / 2.f});
    stepper.Step();
    const Vector3 e = card->transform().eulerAngles();
    EXPECT_NEAR(e.x, 5, 1e-3f);
    EXPECT_NEAR(e.y, 10, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

class SlideTest : public UiAnimationTest {
protected:
    SlideTest() {
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvasPart = canvas.gameObject().AddComponent<engine::Canvas>();
        showButton = GameObject::Create("Show", &canvas.transform());
        hideButton = GameObject::Create("Hide", &canvas.transform());
        panel = GameObject::Create("Panel", &canvas.transform());
        panel->transform().SetPosition(rest);
    }
    template <class T>
    T* Add() {
        // The slide begins on activation, so the panel is switched off before the component is
        // added and the test activates it after setting the options. T needs the fields showButton
        // and hideButton.
        panel->SetActive(false);
        auto* s = panel->AddComponent<T>();
        s->showButton = showButton;
        s->hideButton = hideButton;
        return s;
    }
    Vector3 position() const { return panel->transform().position(); }
    float offScreenY() const { return static_cast<float>(engine::Screen::height()); }

    Vector3 rest{300, 200, 0};
    engine::Canvas* canvasPart = nullptr;
    GameObject* showButton = nullptr;
    GameObject* hideButton = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(SlideTest, APanelSlidesInWhenEnabledAndOutToInactiveThroughItsHideButton) {
    auto* slide = Add<ui::SlideAnimation>();
    panel->SetActive(true);
    EXPECT_TRUE(slide->isAnimating);
    // The slide starts at once, before any frame: the panel jumps to the screen's height and keeps
    // its x.
    EXPECT_EQ(position(), Vector3(300, offScreenY(), 0));
    EXPECT_FALSE(showButton->activeSelf());
    EXPECT_TRUE(hideButton->activeSelf());
    slide->DisableOtherBtns();  // ignored while it slides
    stepper.StepSeconds(1.1);
    EXPECT_FALSE(slide->isAnimating);
    // Had the call during the slide been obeyed, the panel would not be resting here with its show
    // button hidden.
    EXPECT_EQ(position(), rest);
    EXPECT_FALSE(showButton->activeSelf());

    slide->DisableOtherBtns();
    stepper.StepSeconds(0.5);
    EXPECT_GT(position().y, rest.y);
    stepper.StepSeconds(0.6);
    EXPECT_FALSE(panel->activeSelf());
    // The panel is put back at its resting place once it is inactive, so its position does not
    // stay off the screen.
    EXPECT_EQ(position(), rest);
    EXPECT_TRUE(showButton->activeSelf());
    EXPECT_FALSE(hideButton->activeSelf());
}

TEST_F(SlideTest, ASlidingCanvasStartsOneSlideForTwoQuickPressesAndComesBackWhenShownAgain) {
    auto* slide = Add<ui::SlideAnimationCanvas>();
    slide->slideDown = false;
    slide->slideLeft = true;
    panel->SetActive(true);
    slide->EnableOtherBtns();
    slide->EnableOtherBtns();
    // The second press comes while the first slide is running and starts nothing, so the message
    // appears once.
    EXPECT_EQ(log.Count("Enabling other buttons..."), 1u);
    stepper.StepSeconds(1.1);
    EXPECT_EQ(position(), rest);

    slide->DisableOtherBtns();
    stepper.StepSeconds(1.1);
    // Unlike the plain slide, this one leaves the panel active and parked at the screen's width;
    // the next press brings it back from there.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(position(), Vector3(static_cast<float>(engine::Screen::width()), 200, 0));

    slide->EnableOtherBtns();
    stepper.StepSeconds(1.1);
    EXPECT_EQ(position(), rest);
    EXPECT_FALSE(showButton->activeSelf());
    EXPECT_TRUE(hideButton->activeSelf());
}

TEST_F(SlideTest, AClosedCanvasShowsTheShowButtonAndDeactivatesTheSlidingPanel) {
    Add<ui::SlideAnimation>();
    panel->SetActive(true);
    stepper.StepSeconds(1.1);
    // Disables only the canvas component. The panel's own active flag is still set until the slide
    // notices on the next frame.
    canvasPart->SetEnabled(false);
    stepper.Step();
    EXPECT_TRUE(showButton->activeSelf());
    EXPECT_FALSE(hideButton->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
