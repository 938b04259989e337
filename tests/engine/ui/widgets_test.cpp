/*
 * Tests the interactive widgets: input fields, toggles, sliders, scroll views and the circular
 * list. Most tests build the widget under the fixture's canvas, operate it through the driver as a
 * user would, and compare its state with what its listeners recorded. Setters are called directly
 * as well, because limits, rounding and change events have to hold on both routes. The listeners
 * capture locals by reference, so those locals must outlive the last input of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/circular_scrolling_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui_screen.h"

namespace {

using namespace engine;
using namespace engine::testing;

class WidgetsTest : public UiScreenTest {
protected:
    // Base class members are built first, so the stepper's runtime already exists when this canvas
    // is created.
    RectTransform& canvas = MakeCanvas("Canvas");

    InputField& MakeField(const std::string& name) {
        auto& rt = MakeImage(name, canvas, 0, 0, 300, 50);
        auto* f = rt.gameObject().AddComponent<InputField>();
        auto& text = MakeRect("Text", rt, 0, 0, 300, 50);
        // The label sits on a child so that the field keeps its real text while the child shows a
        // different one, such as a row of asterisks. Its path is the field's path followed by
        // Text.
        f->textComponent = text.gameObject().AddComponent<Label>();
        return *f;
    }
};

TEST_F(WidgetsTest, SettingTheTextInsideItsOwnValueChangedDoesNotRecurse) {
    auto& f = MakeField("name");
    std::vector<std::string> seen;
    f.onValueChanged.AddListener([&](const std::string& v) {
        seen.push_back(v);
        std::string upper = v;
        for (auto& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // This nested call changes the text but raises no second event. If it did, the listener
        // would run again on its own result and add exclamation marks without end.
        f.SetText(upper + "!");
    });
    f.SetText("abc");
    EXPECT_EQ(f.text(), "ABC!");
    EXPECT_EQ(seen, std::vector<std::string>{"abc"});
    f.SetText("x");
    EXPECT_EQ(f.text(), "X!");
    // The guard is lifted once the outer call returns, so the next change from outside is reported
    // again.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WidgetsTest, CharacterLimitCutsTypedAndSetTextInCharacters) {
    auto& f = MakeField("chat");
    f.SetCharacterLimit(4);
    ui.Tap("Canvas/chat");
    ui.Type("abcdef");
    EXPECT_EQ(f.text(), "abcd");
    // The limit counts characters, not bytes: four of the five are kept, which is eight bytes.
    // Cutting at four bytes would leave only two.
    f.SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // five two-byte characters
    EXPECT_EQ(f.text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // Lowering the limit trims the text already there instead of waiting for the next edit.
    f.SetCharacterLimit(2);
    EXPECT_EQ(f.text(), "\xC3\xA9\xC3\xA9");
    // Backspace removes a whole character, here two bytes, so no broken UTF-8 is left behind.
    ui.PressKey(KeyCode::Backspace);
    EXPECT_EQ(f.text(), "\xC3\xA9");
    EXPECT_EQ(ui.LabelText("Canvas/chat/Text"), "\xC3\xA9");
}

TEST_F(WidgetsTest, ContentTypesFilterWhatIsTyped) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    // A minus sign is kept only in front and a decimal point only once. Names lose leading and
    // doubled spaces and digits but keep the apostrophe; an email address keeps its first at sign
    // and no spaces.
    const Case cases[] = {
        {InputField::ContentType::Standard, "a b_1!", "a b_1!"},
        {InputField::ContentType::IntegerNumber, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, "-1.2.3x", "-1.23"},
        {InputField::ContentType::Alphanumeric, "a b_c1", "abc1"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Name, "  Jo  Ann's9", "Jo Ann's"},
        {InputField::ContentType::EmailAddress, "a@b@c .d", "a@bc.d"},
    };
    auto& f = MakeField("field");
    ui.Tap("Canvas/field");
    for (const auto& c : cases) {
        // Typing appends, so the text of the previous case has to go first. The field keeps its
        // focus throughout, which is why a single tap before the loop is enough.
        f.SetText("");
        f.SetContentType(c.type);
        ui.Type(c.typed);
        EXPECT_EQ(f.text(), c.kept) << c.typed;
    }
}

TEST_F(WidgetsTest, PasswordShowsAsterisksAndReturnEndsTheEdit) {
    auto& f = MakeField("pass");
    f.SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(f.inputType(), InputField::InputType::Password);
    std::vector<std::string> ended;
    f.onEndEdit.AddListener([&](const std::string& v) { ended.push_back(v); });
    ui.Tap("Canvas/pass");
    ui.Type("s3cret");
    EXPECT_EQ(ui.LabelText("Canvas/pass/Text"), "******");
    EXPECT_EQ(f.text(), "s3cret");
    ui.PressKey(KeyCode::Return);
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"s3cret"});
    // Return has taken the focus away, so these keys must leave the text alone.
    ui.Type("more");
    EXPECT_EQ(f.text(), "s3cret");
    // Changing the type redraws the label at once, with no edit in between.
    f.SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(ui.LabelText("Canvas/pass/Text"), "s3cret");

    ui.Tap("Canvas/pass");
    EXPECT_TRUE(f.isFocused());
    // Switching the object off in the middle of an edit counts as ending it: the listener fires a
    // second time and the event system lets go of its selection.
    f.gameObject().SetActive(false);
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        auto& rt = MakeImage("t" + std::to_string(i), canvas, 100.0f * i, 0, 80, 80);
        t.push_back(rt.gameObject().AddComponent<Toggle>());
        t.back()->SetGroup(group);
    }
    std::vector<std::string> changes;
    // The index is captured by value, as the loop variable is gone by the time a toggle changes.
    for (int i = 0; i < 3; ++i)
        t[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    ui.Tap("Canvas/t0");
    ui.Tap("Canvas/t2");
    // The toggle being replaced reports off before the new one reports on, so a listener never
    // sees two on at once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    ui.Tap("Canvas/t2");  // the only one on stays on
    EXPECT_TRUE(t[2]->isOn());
    // From here on a tap may turn off the last toggle, which the group refused a moment ago.
    group->allowSwitchOff = true;
    ui.Tap("Canvas/t2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto& rt = MakeImage("volume", canvas, 100, 100, 200, 20);
    auto* s = rt.gameObject().AddComponent<Slider>();
    auto& fill = MakeRect("fill", rt, 0, 0, 0, 0);
    s->fillRect = &fill;
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s->SetValue(3.4f);
    s->SetValue(3.2f);  // rounds to the same: no event
    s->SetValue(42);
    // Only real changes are reported: 3.4 rounds to 3, 3.2 gives 3 again, and 42 is clamped to 10.
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1);
    // The slider runs from x = 100 to 300, so 150 is a quarter of 10, or 2.5. Halves round up
    // here; rounding to even would give 2.
    ui.TapAt({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 3);  // a quarter along, rounded
    // The end point lies at 190 / 200 of the range, 9.5, which rounds to 10.
    ui.DragBetween({150, 110}, {290, 110}, 4);
    EXPECT_FLOAT_EQ(s->value(), 10);
    EXPECT_FLOAT_EQ(ui.SliderValue("Canvas/volume"), 10);
    // Lowering the maximum pulls the current value down with it.
    s->SetMaxValue(5);
    EXPECT_FLOAT_EQ(s->value(), 5);
}

TEST_F(WidgetsTest, ScrollViewNormalisedPositionDragAndWheel) {
    auto& view = MakeImage("view", canvas, 0, 0, 200, 100);
    auto* sr = view.gameObject().AddComponent<ScrollRect>();
    auto& content = RectTransform::Create("content", &view);
    // Pinned to the top edge with a top left pivot, so anchoredPosition().y is simply the distance
    // scrolled. Content of 500 in a view of 100 leaves 400 to scroll, with 1 meaning the top and 0
    // the bottom.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 500});
    sr->content = &content;
    sr->horizontal = false;
    auto* trigger =
        MakeImage("item", content, 0, 0, 200, 50).gameObject().AddComponent<EventTrigger>();
    int clicks = 0;
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData&) { ++clicks; });
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 400);
    sr->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
    // Dragging up shows more below; past the end it stops.
    ui.DragBetween({100, 20}, {100, 120}, 4);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100);
    // 100 of the 400 are scrolled, and 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.75f, 1e-5f);
    ui.DragBetween({100, 10}, {100, 1000}, 4);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
    // A positive wheel step goes back towards the top: 400 - 30 = 370.
    ui.Scroll({100, 50}, {0, 30});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 370);
    EXPECT_EQ(clicks, 0);
    float x = content.anchoredPosition().x;
    ui.DragBetween({100, 50}, {300, 50}, 4);  // horizontal switched off
    EXPECT_FLOAT_EQ(content.anchoredPosition().x, x);
}

TEST_F(WidgetsTest, CircularListWrapsAndTheLockStopsIt) {
    auto& rt = MakeImage("skills", canvas, 0, 0, 100, 400);
    auto* list = rt.gameObject().AddComponent<CircularScrollingList>();
    for (int i = 0; i < 4; ++i)
        list->listBoxes.emplace_back(&MakeRect("box" + std::to_string(i), rt, 0, 0, 80, 80));
    // The list puts its boxes in place during a frame, so positions are only meaningful after a
    // step.
    stepper.Step();
    EXPECT_FLOAT_EQ(list->listBoxes[1]->anchoredPosition().y, -100);
    EXPECT_FLOAT_EQ(list->listBoxes[3]->anchoredPosition().y, 100);  // wrapped above
    // Box 1 rests 100 below the centre, so a negative amount moves the boxes up.
    list->Scroll(-100);
    EXPECT_EQ(list->centeredIndex(), 1);
    list->isLocked = true;
    // This drag would cover two boxes. The lock has to stop both the pointer and direct calls to
    // Scroll, and the offset must not move even by part of a box.
    ui.DragBetween({50, 100}, {50, 300}, 4);
    list->Scroll(50);
    EXPECT_EQ(list->centeredIndex(), 1);
    EXPECT_FLOAT_EQ(list->offset(), -100);
    list->isLocked = false;
    // The boxes follow the pointer down by 100, which brings box 0 back to the centre.
    ui.DragBetween({50, 300}, {50, 200}, 2);  // drag down by one box
    EXPECT_EQ(list->centeredIndex(), 0);
}

}  // namespace
