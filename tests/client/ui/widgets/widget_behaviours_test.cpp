/*
 * Drives the small UI widgets through a headless scene and checks what the player would see: image
 * colours, sprites, enabled canvases, slider values and label sizes. The fixture builds canvases
 * and buttons, and each test attaches the widget, fills in its public fields and steps a frame so
 * that the widget takes them up. After that, clicks and direct calls are checked at once, while
 * widgets that watch a value, such as the battery bar or the canvas group, need another step after
 * every change. Expected numbers sit in small tables that walk across the band edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/circular_scrolling_list.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "ui/widgets/canvas_switches.h"
#include "ui/widgets/in_game_tools.h"
#include "ui/widgets/pressed_state_button.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/widget_behaviours.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// The helpers hand out raw pointers to components that belong to the scene's objects, so tests
// never delete them. A pointer is good only until its object is destroyed.
class WidgetTest : public ::testing::Test {
protected:
    // Both values are static and outlive the scene objects of a single test. Left alone, a pressed
    // button or a battery level from one test would be the starting state of the next.
    void TearDown() override {
        ui::PressedStateButton::currentlyPressedButton = nullptr;
        engine::SystemInfo::SetBatteryLevel(std::nullopt);
    }

    Canvas* MakeCanvas(const std::string& name, bool enabled = true) {
        auto* canvas = RectTransform::Create(name).gameObject().AddComponent<Canvas>();
        canvas->SetEnabled(enabled);
        return canvas;
    }
    // The image goes on the same object as the button because ImageColour and Sprite read it from
    // there without checking for null. Those two helpers therefore work only on objects that carry
    // an Image.
    engine::Button* MakeButton(const std::string& name) {
        auto& rect = RectTransform::Create(name);
        rect.gameObject().AddComponent<engine::Image>();
        return rect.gameObject().AddComponent<engine::Button>();
    }
    static Color ImageColour(const engine::Button& b) {
        return b.gameObject().GetComponent<engine::Image>()->color;
    }
    static std::string Sprite(const engine::Button& b) {
        return b.gameObject().GetComponent<engine::Image>()->sprite;
    }

    engine::testing::Stepper stepper;
    engine::testing::LogCapture log;
};

TEST_F(WidgetTest, OnePressedStateButtonAtATimeAndASecondClickReleasesIt) {
    engine::Button* a = MakeButton("A");
    engine::Button* b = MakeButton("B");
    auto* pa = a->gameObject().AddComponent<ui::PressedStateButton>();
    auto* pb = b->gameObject().AddComponent<ui::PressedStateButton>();
    // The frame comes after both components are attached and before the first click, so the clicks
    // meet widgets that have already been through a frame.
    stepper.Step();
    const Color green{0, 1, 0, 1};

    a->onClick.Invoke();
    EXPECT_EQ(ImageColour(*a), green);
    // Clicking b while a is held does two things in one call: a goes back to white and b takes
    // over the shared currentlyPressedButton. No step is needed between the click and the checks.
    b->onClick.Invoke();
    EXPECT_EQ(ImageColour(*a), Color::white());
    EXPECT_EQ(ImageColour(*b), green);
    EXPECT_EQ(ui::PressedStateButton::currentlyPressedButton.get(), pb);
    // The holder itself is clicked this time, so it releases and nobody holds the shared pointer.
    // The click on a that follows shows that a released group can be pressed again.
    b->onClick.Invoke();
    EXPECT_EQ(ImageColour(*a), Color::white());
    EXPECT_EQ(ImageColour(*b), Color::white());
    EXPECT_FALSE(ui::PressedStateButton::currentlyPressedButton);
    a->onClick.Invoke();
    EXPECT_EQ(ImageColour(*a), green);
    EXPECT_EQ(ui::PressedStateButton::currentlyPressedButton.get(), pa);
    // A pressed button that goes away leaves none pressed.
    engine::Object::Destroy(&a->gameObject());
    stepper.Step();
    // The shared reference pointed at a's component when a was destroyed. This click must get past
    // that dead holder and still turn b green.
    b->onClick.Invoke();
    EXPECT_EQ(ImageColour(*b), green);
}

TEST_F(WidgetTest, WorldSpaceLabelFacesTheCameraAndKeepsItsSizeUpTo75Units) {
    // Despite its name this is a Canvas, and the widget scales the whole canvas object.
    auto* label = MakeCanvas("Plate");
    label->gameObject().AddComponent<ui::WorldSpaceUiConstantSize>();
    stepper.Step();  // no camera yet: nothing happens, and it looks again next frame
    EXPECT_EQ(label->transform().localScale(), engine::Vector3::one());

    auto* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetEulerAngles({20, 45, 0});
    // The camera stays at the origin, so z is the distance. The scale is distance / 3000 with the
    // distance capped at 75: 30 gives 0.01, 75 gives 0.025, 150 still gives 0.025, and 0 shrinks
    // the label to nothing. Turning the camera does not alter these numbers.
    for (const auto& [distance, scale] :
         {std::pair{30.0f, 0.01f}, {75.0f, 0.025f}, {150.0f, 0.025f}, {0.0f, 0.0f}}) {
        label->transform().SetPosition({0, 0, distance});
        stepper.Step();
        EXPECT_NEAR(label->transform().localScale().x, scale, 1e-6) << distance;
        EXPECT_NEAR(label->transform().localScale().z, scale, 1e-6) << distance;
    }
    // The label copies the camera's rotation rather than turning toward its position, so the two
    // rotations agree to within a hundredth of a degree even with the camera tilted and turned.
    EXPECT_LT(engine::Quaternion::Angle(label->transform().rotation(), eye->transform().rotation()),
              0.01f);
}

TEST_F(WidgetTest, BatteryBarFollowsTheLevelWithItsColourBands) {
    auto& bar = RectTransform::Create("Battery");
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    slider->SetMaxValue(100);
    auto& fill = RectTransform::Create("Fill", &bar);
    auto* fillImage = fill.gameObject().AddComponent<engine::Image>();
    // The widget is given only the slider, so the fill image whose colour is checked is reached
    // through fillRect.
    slider->fillRect = &fill;
    auto* tools = GameObject::Create("Tools")->AddComponent<ui::InGameTools>();
    tools->_batterySlider = slider;
    // Three distinct colours make each band recognisable from the image alone.
    const Color high{0, 1, 0, 1}, mid{1, 1, 0, 1}, low{1, 0, 0, 1};
    tools->_highBatteryColor = high;
    tools->_midBatteryColor = mid;
    tools->_lowBatteryColor = low;
    engine::SystemInfo::SetBatteryLevel(0.45f);
    stepper.Step();
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_EQ(fillImage->color, mid);

    struct Case {
        float level;
        float shown;
        Color colour;
    };
    // The bar is full at a level of 0.9, so the value is level / 0.9 * 100, held between 0 and
    // 100: 0.6 gives 66.67, 0.31 gives 34.44 and 0.95 would give 105.6 but shows 100. A level of
    // 0.3 is still low, 0.31 is already mid and 0.6 is already high. A level of -1 shows an empty
    // bar in the low colour.
    for (const Case& c :
         {Case{0.95f, 100, high}, Case{0.6f, 66.66667f, high}, Case{0.3f, 33.33333f, low},
          Case{0.31f, 34.44444f, mid}, Case{-1, 0, low}}) {
        engine::SystemInfo::SetBatteryLevel(c.level);
        stepper.Step();
        EXPECT_NEAR(slider->value(), c.shown, 1e-3) << c.level;
        EXPECT_EQ(fillImage->color, c.colour) << c.level;
    }
    // An unchanged level leaves the bar alone.
    slider->SetValue(7);
    // The level is still -1 from the last row, which would put the bar at 0. The hand-set 7
    // survives because the widget writes only when the level changes.
    stepper.Step();
    EXPECT_FLOAT_EQ(slider->value(), 7);
}

TEST_F(WidgetTest, PingShowsExactlyOneSignalCanvasWithTheBandsClosed) {
    auto* tools = GameObject::Create("Tools")->AddComponent<ui::InGameTools>();
    Canvas* high = MakeCanvas("High");
    Canvas* semi = MakeCanvas("SemiHigh");
    Canvas* mid = MakeCanvas("Mid");
    Canvas* lowC = MakeCanvas("Low");
    // This one starts off while the four bands start on, so the first reading has to switch three
    // canvases off and not merely one on.
    Canvas* none = MakeCanvas("NoSignal", false);
    tools->_pingHigh = high;
    tools->_pingSemiHigh = semi;
    tools->_pingMid = mid;
    tools->_pingLow = lowC;
    tools->_pingNoSignal = none;
    const std::vector<Canvas*> bands{high, semi, mid, lowC};
    // The rows sit on both sides of each edge: below 60 is high, 60 to 84 semi-high, 85 to 89 mid,
    // and 90 or more low. A negative reading counts as high. The last row leaves -3 as the current
    // reading, which the repeated call after the loop relies on.
    const std::pair<int, Canvas*> cases[] = {{1, high},  {59, high},   {60, semi},
                                             {84, semi}, {85, mid},    {89, mid},
                                             {90, lowC}, {5000, lowC}, {-3, high}};
    for (const auto& [ms, shown] : cases) {
        tools->PingLevel(ms);
        for (Canvas* c : bands)
            EXPECT_EQ(c->enabled(), c == shown) << ms << " " << c->gameObject().name();
        EXPECT_FALSE(none->enabled());
    }
    // The same reading again changes nothing.
    high->SetEnabled(true);
    tools->PingLevel(-3);
    EXPECT_TRUE(high->enabled());
    EXPECT_FALSE(semi->enabled());
}

TEST_F(WidgetTest, TabStripsShowTheChosenPageAndPicture) {
    // The two strips differ in what a page is: this one enables and disables canvases, the other
    // activates and deactivates whole objects. Buttons, pages and labels are matched by index, so
    // the loop must fill the lists in the same order.
    auto* strip = GameObject::Create("Tabs")->AddComponent<ui::UIMultipleTabs>();
    auto* pages = GameObject::Create("PageTabs")->AddComponent<ui::UIMultibleTabsGO>();
    std::vector<engine::Label*> labels;
    for (int i = 0; i < 3; ++i) {
        strip->tabsButtons.emplace_back(MakeButton("Tab" + std::to_string(i)));
        strip->tabsCanvases.emplace_back(MakeCanvas("Page" + std::to_string(i)));
        pages->tabsButtons.emplace_back(MakeButton("GoTab" + std::to_string(i)));
        pages->tabsObjects.emplace_back(GameObject::Create("GoPage" + std::to_string(i)));
        labels.push_back(RectTransform::Create("Text" + std::to_string(i))
                             .gameObject()
                             .AddComponent<engine::Label>());
    }
    strip->selectedSprite = pages->selectedSprite = "UI/Tab/On";
    strip->unselectedSprite = pages->unselectedSprite = "UI/Tab/Off";
    // The button lists are complete before this frame, and the clicks come after it.
    stepper.Step();

    // Without labels only the canvases and pictures switch.
    strip->tabsButtons[1]->onClick.Invoke();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strip->tabsCanvases[i]->enabled(), i == 1);
        EXPECT_EQ(Sprite(*strip->tabsButtons[i]), i == 1 ? "UI/Tab/On" : "UI/Tab/Off");
        EXPECT_EQ(labels[i]->color, Color::white());
    }
    const Color on{1, 0.5f, 0, 1}, off{0.2f, 0.2f, 0.2f, 1};
    for (engine::Label* l : labels)
        strip->textArray.emplace_back(l);
    // The labels and colours arrive after the strip has already run and handled a click. The next
    // click still colours them, so the lists are read at selection time and not copied at the
    // start.
    strip->selectedTextColor = on;
    strip->unselectedTextColor = off;
    strip->tabsButtons[2]->onClick.Invoke();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strip->tabsCanvases[i]->enabled(), i == 2);
        EXPECT_EQ(labels[i]->color, i == 2 ? on : off);
    }

    pages->tabsButtons[0]->onClick.Invoke();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->tabsObjects[i]->activeSelf(), i == 0);
        EXPECT_EQ(Sprite(*pages->tabsButtons[i]), i == 0 ? "UI/Tab/On" : "UI/Tab/Off");
    }
    // A tab without a page still switches the others.
    pages->tabsObjects.pop_back();
    // Two pages remain for three buttons, so index 2 has a button but no page. Page 0, active
    // since the last click, must still be switched off and button 2 must still get its picture.
    pages->SelectTab(2);
    EXPECT_FALSE(pages->tabsObjects[0]->activeSelf());
    EXPECT_EQ(Sprite(*pages->tabsButtons[2]), "UI/Tab/On");
}

TEST_F(WidgetTest, CanvasSwitchesShowAndHideInTheirOrder) {
    // Each canvas starts in the opposite state to the one expected, so passing requires the
    // enabler to act on both.
    Canvas* shown = MakeCanvas("Shown", false);
    Canvas* hidden = MakeCanvas("Hidden", true);
    std::vector<std::string> seen;
    auto* a = shown->gameObject().AddComponent<ui::CanvasEnabler>();
    auto* b = hidden->gameObject().AddComponent<ui::CanvasEnabler>();
    b->HideOnStart = true;
    // Listeners see the canvas before the show and after the hide.
    a->OnShow.AddListener([&] { seen.push_back(shown->enabled() ? "show:on" : "show:off"); });
    b->OnHide.AddListener([&] { seen.push_back(hidden->enabled() ? "hide:on" : "hide:off"); });
    // Showing or hiding happens during this first frame, so HideOnStart and the listeners have to
    // be set before it.
    stepper.Step();
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled());
    // The recorded state proves the order: OnShow fires while the canvas is still off, OnHide once
    // it is already off.
    EXPECT_EQ(seen, (std::vector<std::string>{"show:off", "hide:off"}));

    Canvas* one = MakeCanvas("One", false);
    Canvas* two = MakeCanvas("Two", true);
    auto* tabs = GameObject::Create("Switcher")->AddComponent<ui::SkillTabSwitcher>();
    tabs->canvas1 = one;
    tabs->canvas2 = two;
    // The starting states are reversed here as well, and the first frame puts canvas1 on and
    // canvas2 off. Each toggle afterwards swaps them at once.
    stepper.Step();
    EXPECT_TRUE(one->enabled());
    EXPECT_FALSE(two->enabled());
    tabs->ToggleCanvas();
    EXPECT_FALSE(one->enabled());
    EXPECT_TRUE(two->enabled());
    tabs->ToggleCanvas();
    EXPECT_TRUE(one->enabled());

    auto* target = GameObject::Create("Target");
    auto* toggle = GameObject::Create("Toggle")->AddComponent<ui::DisableAndEnableButton>();
    toggle->targetObject = target;
    // The first call ends with the target active and the flag true, and the second turns the
    // target off. Neither waits for a frame.
    toggle->ToggleTarget();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(toggle->isObjectEnabled);
    toggle->ToggleTarget();
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(WidgetTest, CanvasGroupTakesInputOnlyWhileItsCanvasIsShown) {
    Canvas* panel = MakeCanvas("Panel", false);
    auto* group = panel->gameObject().AddComponent<engine::CanvasGroup>();
    panel->gameObject().AddComponent<ui::CanvasInteractableController>();
    // The controller copies the canvas state into the group during a frame, so every SetEnabled
    // below is followed by a step before the group is read.
    stepper.Step();
    EXPECT_FALSE(group->interactable);
    panel->SetEnabled(true);
    stepper.Step();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    panel->SetEnabled(false);
    stepper.Step();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(WidgetTest, WidthCapScrollTopAndSkillListLock) {
    auto& rect = RectTransform::Create("Growing");
    rect.SetSizeDelta({100, 30});
    rect.gameObject().AddComponent<ui::MaxWidthConstraint>();
    stepper.Step();
    // The first width, 100, lies under the constraint's default limit of 200. Growing to 260 must
    // be cut back to 200 within one frame.
    rect.SetSizeDelta({260, 30});
    stepper.Step();
    EXPECT_FLOAT_EQ(rect.rect().width, 200);

    auto& view = RectTransform::Create("View");
    view.gameObject().AddComponent<engine::ScrollRect>();
    view.gameObject().AddComponent<ui::ScrollController>();
    RectTransform::Create("Plain").gameObject().AddComponent<ui::ScrollController>();
    // No frame has passed since the components were added, so the check for a scroll view happens
    // on attachment. View received its ScrollRect first and must not appear in the log.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Plain' has no scroll view"));
    EXPECT_FALSE(log.Contains("'View'"));

    auto* list =
        RectTransform::Create("Skills").gameObject().AddComponent<engine::CircularScrollingList>();
    auto& lockRect = RectTransform::Create("Lock");
    auto* image = lockRect.gameObject().AddComponent<engine::Image>();
    // The lock is given no reference to the list and sits on a separate object, so it has to find
    // the list in the scene by itself.
    auto* lock = lockRect.gameObject().AddComponent<ui::LockSkillScroll>();
    stepper.Step();
    // One method serves both ways: the first call locks the list and blackens the image, the
    // second undoes both.
    lock->LockScroll();
    EXPECT_TRUE(list->isLocked);
    EXPECT_TRUE(lock->locked);
    EXPECT_EQ(image->color, Color::black());
    lock->LockScroll();
    EXPECT_FALSE(list->isLocked);
    EXPECT_EQ(image->color, Color::white());
}

}  // namespace
