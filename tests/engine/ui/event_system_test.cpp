/*
 * Checks how pointer, touch and key input reaches widgets: which widget is hit, which events
 * follow and in what order. Tests build canvases and images at fixed places through the shared
 * screen fixture, feed input through its driver and compare a log of strings with the expected
 * sequence. Button clicks log the bare name, recorded events log name and event, such as a.down.
 * Input set by hand takes effect when the stepper runs a frame, so such tests step after each
 * change.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui_screen.h"

namespace {

using namespace engine;
using namespace engine::testing;
using Log = std::vector<std::string>;

class EventSystemTest : public UiScreenTest {
protected:
    Log log;

    // Builds an image with a Button on it whose click adds the name to the log. The listener
    // copies the name because it runs long after this call has returned, and it holds the fixture
    // through this, so it must not fire once the fixture is gone.
    Button& MakeButton(const std::string& name, RectTransform& parent, float x, float y, float w,
                       float h) {
        auto& rt = MakeImage(name, parent, x, y, w, h);
        auto* b = rt.gameObject().AddComponent<Button>();
        b->onClick.AddListener([this, name] { log.push_back(name); });
        return *b;
    }
    EventSystem& es() { return EventSystem::current(); }
};

TEST_F(EventSystemTest, HitsFollowSortingOrderRaycastTargetsAndBlockingGroups) {
    auto& low = MakeCanvas("Low", 0);
    auto& high = MakeCanvas("High", 5);
    MakeButton("back", low, 0, 0, 400, 400);
    auto& front = MakeButton("front", high, 100, 100, 100, 100);
    // Made later but lower in order: still under "High".
    auto& later = MakeCanvas("Later", 1);
    MakeButton("later", later, 100, 100, 100, 100);

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* clicked;
    };
    auto* group = high.gameObject().AddComponent<CanvasGroup>();
    auto* highCanvas = high.gameObject().GetComponent<Canvas>();
    // The steps build on each other, so their order matters. The front button is still switched
    // off with its canvas when the last step hides the later one, which leaves just the back
    // button to hit.
    const Step steps[] = {
        {"top canvas wins", [] {}, "front"},
        {"not a raycast target", [&] { front.GetComponent<Image>()->raycastTarget = false; },
         "later"},
        {"target again", [&] { front.GetComponent<Image>()->raycastTarget = true; }, "front"},
        {"group lets hits through", [&] { group->blocksRaycasts = false; }, "later"},
        {"group blocks again", [&] { group->blocksRaycasts = true; }, "front"},
        {"canvas disabled", [&] { highCanvas->SetEnabled(false); }, "later"},
        {"object inactive", [&] { later.gameObject().SetActive(false); }, "back"},
    };
    for (const auto& s : steps) {
        s.change();
        log.clear();
        // This point lies inside all three buttons: the back one covers 0 to 400, the other two
        // 100 to 200 on both axes.
        ui.TapAt({150, 150});
        EXPECT_EQ(log, Log{s.clicked}) << s.what;
    }
}

TEST_F(EventSystemTest, NestedCanvasWithItsOwnOrderAndRaycastAllTopmostFirst) {
    auto& root = MakeCanvas("Root", 0);
    auto& panel = MakeImage("panel", root, 0, 0, 500, 500);
    auto& nested = MakeImage("nested", panel, 0, 0, 300, 300);
    // Without overrideSorting a nested canvas keeps its place in the tree, so its sortingOrder has
    // no say yet.
    auto* c = nested.gameObject().AddComponent<Canvas>();
    MakeImage("inner", nested, 0, 0, 100, 100);
    MakeImage("sibling", root, 0, 0, 200, 200);  // after the panel in tree order
    stepper.Step();
    auto names = [&](Vector2 p) {
        Log out;
        for (auto& r : es().RaycastAll(p))
            out.push_back(r.gameObject->name());
        return out;
    };
    // Later siblings cover earlier ones together with their children, and a child covers its
    // parent. So sibling comes first and panel last.
    EXPECT_EQ(names({50, 50}), (Log{"sibling", "inner", "nested", "panel"}));
    c->overrideSorting = true;
    c->sortingOrder = 3;
    // The raycast is asked after a frame has passed with the new sorting values.
    stepper.Step();
    // The override lifts nested and its child above sibling as one group, while the panel they
    // hang from stays at the bottom.
    EXPECT_EQ(names({50, 50}), (Log{"inner", "nested", "sibling", "panel"}));
    EXPECT_EQ(names({600, 600}), Log{});
    ui.MoveMouse({250, 250});
    EXPECT_TRUE(es().IsPointerOverGameObject());
    ui.MoveMouse({900, 900});
    EXPECT_FALSE(es().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PointerUpComesBeforeClickAndReleasingElsewhereIsNoClick) {
    auto& canvas = MakeCanvas("Canvas");
    auto& a = MakeImage("a", canvas, 0, 0, 100, 100);
    MakeImage("b", canvas, 200, 0, 100, 100);
    RecordEvents(a.gameObject(), log,
                 {EventTriggerType::PointerDown, EventTriggerType::PointerUp,
                  EventTriggerType::PointerClick});
    ui.TapAt({50, 50});
    EXPECT_EQ(log, (Log{"a.down", "a.up", "a.click"}));

    log.clear();
    // The driver's tap presses and releases in one place, so the input is set by hand here to let
    // go over another widget.
    auto& in = ui.input();
    in.SetMousePosition({50, 50});
    in.SetMouseButton(0, true);
    stepper.Step();
    in.SetMousePosition({250, 50});
    in.SetMouseButton(0, false);
    stepper.Step();
    // The release goes to a, where the press began, although the pointer is over b by then. A
    // click needs both on the same widget.
    EXPECT_EQ(log, (Log{"a.down", "a.up"}));
}

TEST_F(EventSystemTest, HoverEntersAndExitsUpToTheCommonParent) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeImage("panel", canvas, 0, 0, 400, 200);
    auto& left = MakeImage("left", panel, 0, 0, 100, 100);
    auto& right = MakeImage("right", panel, 200, 0, 100, 100);
    for (auto* rt : {&panel, &left, &right})
        RecordEvents(rt->gameObject(), log,
                     {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    ui.MoveMouse({50, 50});
    // Entering a child also enters its parent, innermost first.
    EXPECT_EQ(log, (Log{"left.enter", "panel.enter"}));
    log.clear();
    ui.MoveMouse({250, 50});
    // The panel contains both images, so it is neither left nor entered when the pointer moves
    // between them.
    EXPECT_EQ(log, (Log{"left.exit", "right.enter"}));
    log.clear();
    ui.MoveMouse({900, 900});
    // Outside the panel nothing is shared any more, so the exit runs up the whole chain, child
    // first.
    EXPECT_EQ(log, (Log{"right.exit", "panel.exit"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdDropsOnTheWidgetUnderThePointer) {
    auto& canvas = MakeCanvas("Canvas");
    auto& slot = MakeImage("slot", canvas, 0, 0, 100, 100);
    auto& target = MakeImage("target", canvas, 300, 0, 100, 100);
    RecordEvents(
        slot.gameObject(), log,
        {EventTriggerType::PointerClick, EventTriggerType::BeginDrag, EventTriggerType::EndDrag});
    // Drag events are counted apart from the log, so the order of the other events can be compared
    // without one entry per move.
    int drags = 0;
    slot.gameObject().GetComponent<EventTrigger>()->AddListener(EventTriggerType::Drag,
                                                                [&](BaseEventData&) { ++drags; });
    GameObject* dropped = nullptr;
    target.gameObject().AddComponent<EventTrigger>()->AddListener(
        EventTriggerType::Drop, [&](BaseEventData& d) {
            log.push_back("target.drop");
            // The cast relies on Drop events carrying pointer data. pointerDrag is the widget
            // being dragged, not the one under the pointer.
            dropped = static_cast<PointerEventData&>(d).pointerDrag.get();
        });

    // Within the threshold: a tap, no drag.
    ui.DragBetween({50, 50}, {55, 50}, 2);
    // Moving 5 units does not start a drag, so the release still counts as a click.
    EXPECT_EQ(log, Log{"slot.click"});
    log.clear();

    ui.DragBetween({50, 50}, {350, 50}, 5);
    // The drop reaches the target before the source hears that the drag ended, so a drop handler
    // still sees a drag in progress. A finished drag gives no click.
    EXPECT_EQ(log, (Log{"slot.begindrag", "target.drop", "slot.enddrag"}));
    // One Drag event per move, five in all. The counter is not reset after the first gesture, so
    // this also shows that the short one sent none.
    EXPECT_EQ(drags, 5);
    EXPECT_EQ(dropped, &slot.gameObject());
}

TEST_F(EventSystemTest, ArrowsNavigateByPositionAndReturnSubmits) {
    auto& canvas = MakeCanvas("Canvas");
    // The y axis points up: user at 500 is above pass at 400, which is above login at 300. Down
    // therefore looks for smaller y.
    auto& user = MakeImage("user", canvas, 100, 500, 300, 50);
    auto& pass = MakeImage("pass", canvas, 100, 400, 300, 50);
    auto& login = MakeButton("login", canvas, 100, 300, 300, 50);
    auto& side = MakeButton("side", canvas, 600, 400, 100, 50);
    auto* userField = user.gameObject().AddComponent<InputField>();
    auto* passField = pass.gameObject().AddComponent<InputField>();
    stepper.Step();
    EXPECT_EQ(userField->FindSelectableOnDown(), passField);
    EXPECT_EQ(passField->FindSelectableOnDown(), &login);
    // Nothing lies below login, and the search does not wrap round to the top.
    EXPECT_EQ(login.FindSelectableOnDown(), nullptr);
    EXPECT_EQ(login.FindSelectableOnUp(), passField);
    EXPECT_EQ(passField->FindSelectableOnRight(), &side);
    EXPECT_EQ(passField->FindSelectableOnLeft(), nullptr);

    ui.Tap("Canvas/user");
    // Tapping an input field both selects and focuses it. The arrow keys below then move selection
    // from there, and the field left behind loses focus.
    EXPECT_EQ(es().currentSelectedGameObject(), &user.gameObject());
    EXPECT_TRUE(userField->isFocused());
    ui.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(es().currentSelectedGameObject(), &pass.gameObject());
    EXPECT_FALSE(userField->isFocused());
    ui.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(es().currentSelectedGameObject(), &login.gameObject());
    ui.PressKey(KeyCode::KeypadEnter);
    ui.PressKey(KeyCode::Return);
    // Both Enter keys submit the selected button, and a submit runs the same onClick listeners as
    // a tap.
    EXPECT_EQ(log, (Log{"login", "login"}));

    // Mode None also takes a widget out of its neighbours' search, not just out of its own.
    side.navigation.mode = SelectableNavigation::Mode::None;
    EXPECT_EQ(passField->FindSelectableOnRight(), nullptr);
    login.SetInteractable(false);
    // A button that is not interactable is skipped, and no other widget lies below pass.
    EXPECT_EQ(passField->FindSelectableOnDown(), nullptr);
}

TEST_F(EventSystemTest, NonInteractableGroupStopsClicksButStillBlocks) {
    auto& canvas = MakeCanvas("Canvas");
    MakeButton("under", canvas, 0, 0, 200, 200);
    auto& panel = MakeImage("panel", canvas, 0, 0, 200, 200);
    MakeButton("inside", panel, 0, 0, 100, 100);
    auto* group = panel.gameObject().AddComponent<CanvasGroup>();
    // Switching off interactable leaves blocksRaycasts alone. The panel still catches the hit, so
    // the tap reaches neither the button inside nor the one underneath.
    group->interactable = false;
    ui.TapAt({50, 50});
    EXPECT_EQ(log, Log{});
    group->interactable = true;
    ui.TapAt({50, 50});
    // The inner button works again, and the covered one still gets nothing.
    EXPECT_EQ(log, Log{"inside"});
}

TEST_F(EventSystemTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    engine::testing::LogCapture capture;
    auto& canvas = MakeCanvas("Canvas");
    auto& b = MakeButton("b", canvas, 0, 0, 100, 100);
    // Added after the listener from MakeButton, so the click has one listener that logs and one
    // that throws.
    b.onClick.AddListener([] { throw std::runtime_error("boom"); });
    RecordEvents(b.gameObject(), log, {EventTriggerType::PointerUp});
    ui.TapAt({50, 50});
    EXPECT_EQ(log, (Log{"b.up", "b"}));
    EXPECT_TRUE(capture.Contains("boom"));
    ui.TapAt({50, 50});
    // Each tap adds b.up and b, so two taps make four entries. An exception thrown in the first
    // click therefore does not disturb the second.
    EXPECT_EQ(log.size(), 4u);
}

// Asks for the widgets under a point in each fixed step, as tap selection does.
class FixedStepProbe : public Component {
public:
    std::vector<std::string> seen;
    void FixedUpdate() override {
        // Without this, names from earlier steps would pile up and a destroyed widget would seem
        // to be hit still.
        seen.clear();
        for (auto& r : EventSystem::current().RaycastAll({50, 50}))
            seen.push_back(r.gameObject->name());
    }
};

TEST_F(EventSystemTest, RaycastFromAFixedStepSeesThisFrameNotDestroyedWidgets) {
    auto& canvas = MakeCanvas("Canvas");
    auto& a = MakeImage("a", canvas, 0, 0, 100, 100);
    auto* probe = GameObject::Create("probe")->AddComponent<FixedStepProbe>();
    // The frame has to be long enough to contain a fixed step, or the probe would not run. The
    // widget was made just before, so it has to be hit in its very first frame.
    stepper.Step(1.0 / 30);
    EXPECT_EQ(probe->seen, Log{"a"});
    Object::Destroy(&a.gameObject());
    MakeImage("b", canvas, 0, 0, 100, 100);
    stepper.Step(1.0 / 30);  // removed at the end of this frame
    // Destruction takes effect at the end of a frame, so a fixed step during the previous one
    // could still meet the old widget. This one must find the new widget alone.
    stepper.Step(1.0 / 30);
    EXPECT_EQ(probe->seen, Log{"b"});
}

TEST_F(EventSystemTest, TouchesPressAndReleaseLikeTheMouse) {
    auto& canvas = MakeCanvas("Canvas");
    auto& a = MakeImage("a", canvas, 0, 0, 100, 100);
    RecordEvents(
        a.gameObject(), log,
        {EventTriggerType::PointerEnter, EventTriggerType::PointerDown, EventTriggerType::PointerUp,
         EventTriggerType::PointerClick, EventTriggerType::PointerExit});
    auto& in = ui.input();
    // The finger has id 3, and the hover queries below go by that id. Id 4 touches nothing, so it
    // is over nothing.
    in.SetTouch(3, {40, 40});
    stepper.Step();
    EXPECT_TRUE(es().IsPointerOverGameObject(3));
    EXPECT_FALSE(es().IsPointerOverGameObject(4));
    in.EndTouch(3);
    stepper.Step();
    // A lifted finger no longer points anywhere, so the exit follows the click without any
    // movement, and no hover is left behind.
    EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
}

TEST_F(EventSystemTest, AHeldFingerHoversWhatItMovesOverUntilTheDragEnds) {
    auto& canvas = MakeCanvas("Canvas");
    auto& slot = MakeImage("slot", canvas, 0, 0, 100, 100);
    auto& target = MakeImage("target", canvas, 300, 0, 100, 100);
    RecordEvents(slot.gameObject(), log,
                 {EventTriggerType::PointerEnter, EventTriggerType::PointerExit,
                  EventTriggerType::BeginDrag, EventTriggerType::EndDrag});
    RecordEvents(target.gameObject(), log,
                 {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    auto& in = ui.input();
    in.SetTouch(1, {50, 50});
    stepper.Step();
    // The slot ends at 100 and the target starts at 300, so 150 and 250 are over neither and 350
    // is over the target.
    for (float x : {150.0f, 250.0f, 350.0f}) {
        in.SetTouch(1, {x, 50});
        stepper.Step();
    }
    in.EndTouch(1);
    stepper.Step();
    // The first move leaves the slot and passes the threshold in the same frame, with the exit
    // sent before the drag begins. Hover keeps following the finger during the drag, so the target
    // is entered, and it is left after the drag ends.
    EXPECT_EQ(log, (Log{"slot.enter", "slot.exit", "slot.begindrag", "target.enter", "slot.enddrag",
                        "target.exit"}));
}

}  // namespace
