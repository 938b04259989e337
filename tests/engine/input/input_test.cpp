/*
 * Feeds raw keys, mouse and touches into the input state and checks what Input reports frame by
 * frame. A change is set first and read after the next step, which also ends one-frame facts such
 * as a key going down or a scroll. The later tests run a joystick and a pinch reader on the same
 * input, so they cover the path from a raw pointer to a component.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "tests/engine/ui_screen.h"

namespace {

using namespace engine;
using namespace engine::testing;

class InputTest : public UiScreenTest {
protected:
    // Refers to the state inside the base fixture's ui, which is constructed before this member.
    InputState& in = ui.input();
};

TEST_F(InputTest, KeysGoDownStayHeldAndComeUpOnceEach) {
    in.SetKey(KeyCode::Tab, true);
    stepper.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKeyDown("tab"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    EXPECT_TRUE(Input::anyKeyDown());
    stepper.Step();
    // Going down is reported for one frame only, while the key itself stays held until it is
    // released.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKey("tab"));
    in.SetKey(KeyCode::Tab, false);
    stepper.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(Input::anyKey());
    stepper.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Tab));
    // An unknown name reads as a key that isn't pressed.
    EXPECT_FALSE(Input::GetKey("no such key"));
}

TEST(KeyNames, NamesMapToKeys) {
    struct Case {
        const char* name;
        KeyCode key;
    };
    // Names are matched exactly, so a capital "A" gives None, as do function keys past the known
    // ones. "return" and "enter" are two different keys.
    const Case cases[] = {
        {"a", KeyCode::A},
        {"z", KeyCode::Z},
        {"7", KeyCode::Alpha7},
        {"[3]", KeyCode::Keypad3},
        {"return", KeyCode::Return},
        {"enter", KeyCode::KeypadEnter},
        {"left shift", KeyCode::LeftShift},
        {"delete", KeyCode::Delete},
        {"f12", KeyCode::F12},
        {"f1", KeyCode::F1},
        {"f13", KeyCode::None},
        {"fx", KeyCode::None},
        {"", KeyCode::None},
        {"A", KeyCode::None},
        {"mouse 0", KeyCode::Mouse0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

TEST_F(InputTest, MouseButtonsScrollAndAxes) {
    in.SetMousePosition({10, 20});
    in.SetMouseButton(1, true);
    in.AddScroll({0, 2});
    in.SetKey(KeyCode::D, true);
    stepper.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    stepper.Step();
    // Scroll belongs to the frame it arrived in and is not carried over.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_FALSE(Input::GetMouseButton(3));
}

TEST_F(InputTest, TouchesCarryIdPositionDeltaAndPhase) {
    in.SetTouch(7, {100, 100});
    stepper.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    stepper.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Moves by (130 - 100, 90 - 100) = (30, -10), the delta expected below.
    in.SetTouch(7, {130, 90});
    in.SetTouch(2, {5, 5});
    stepper.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    in.EndTouch(7);
    stepper.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    stepper.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The ended touch was reported for one frame and then removed, so finger 2 moved from index 1
    // to 0. An index is not a lasting identity; fingerId is.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, JoystickAxesFollowTheDraggedKnob) {
    auto& canvas = MakeCanvas("Canvas");
    auto& bg = MakeImage("Joystick", canvas, 100, 100, 200, 200);
    auto* stick = bg.gameObject().AddComponent<Joystick>();
    auto& knob = RectTransform::Create("knob", &bg);
    stick->handle = &knob;
    // Pressing the middle of the 200 by 200 image gives no deflection. Moving 50 to the right
    // gives 0.5, so full deflection is at 100.
    ui.input().SetMousePosition({200, 200});
    ui.input().SetMouseButton(0, true);
    stepper.Step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    ui.input().SetMousePosition({250, 200});
    stepper.Step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(knob.anchoredPosition().x, 50);
    ui.input().SetMousePosition({200, 900});  // far above: clamped to the rim
    stepper.Step();
    EXPECT_FLOAT_EQ(stick->Vertical(), 1);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    // Release puts both the value and the knob back to the middle.
    ui.input().SetMouseButton(0, false);
    stepper.Step();
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    EXPECT_EQ(knob.anchoredPosition(), (Vector2{0, 0}));
}

// Reads a two-finger pinch the way camera zoom does: previous distance minus current.
class PinchReader : public Component {
public:
    float total = 0;
    int frames = 0;
    void Update() override {
        if (Input::touchCount() != 2)
            return;
        Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        // Taking each delta off the position gives where the fingers were one frame earlier, so
        // the reader needs no stored state.
        float before =
            Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        total += before - Vector2::Distance(a.position, b.position);
        ++frames;
    }
};

TEST_F(InputTest, PinchMovesTwoFingersApart) {
    auto* reader = GameObject::Create("reader")->AddComponent<PinchReader>();
    ui.Pinch({500, 500}, 100, 300, 4);
    // The changes add up to the first distance minus the last, 100 - 300 = -200. Frames without
    // movement add nothing.
    EXPECT_NEAR(reader->total, -200, 1e-3f);
    EXPECT_EQ(reader->frames, 6);  // press, four moves, release
    // Lifted fingers stay for the frame they ended in.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    stepper.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
