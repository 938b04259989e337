#pragma once

#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"
#include "engine/testing/stepper.h"

namespace engine {
class GameObject;
class InputState;
}  // namespace engine

namespace engine::testing {

// Drives the widget tree the way a player does, through the input of the stepper's runtime:
// widgets by path ("Canvas/Panel/Button": a root object's name, then child names), taps at
// their centres with the mouse, holds on the fake clock, drags, typing, keys and two-finger
// pinches. Each action runs the frames it needs.
class UiDriver {
public:
    explicit UiDriver(Stepper& stepper);

    // The object at a path in the loaded scenes (or kept across loads); nullptr when none.
    GameObject* Find(std::string_view path) const;
    // As Find, but throws std::runtime_error naming the path when there is none.
    GameObject& Get(std::string_view path) const;
    // Centre of a widget's rectangle on the virtual screen.
    Vector2 CenterOf(std::string_view path) const;
    Vector2 CenterOf(const GameObject& go) const;

    void Tap(std::string_view path) { TapAt(CenterOf(path)); }
    void TapAt(Vector2 point);
    // Presses, holds for `seconds` of real time (frames on the fake clock), releases.
    void Hold(std::string_view path, double seconds) { HoldAt(CenterOf(path), seconds); }
    void HoldAt(Vector2 point, double seconds);
    // Presses at `from`, moves in `steps` frames to `to`, releases there.
    void Drag(std::string_view from, std::string_view to, int steps = 10) {
        DragBetween(CenterOf(from), CenterOf(to), steps);
    }
    void DragBetween(Vector2 from, Vector2 to, int steps = 10);
    // Mouse without buttons.
    void MoveMouse(Vector2 point);
    void Scroll(Vector2 point, Vector2 delta);

    // Characters typed this frame (into the focused field).
    void Type(std::string_view text);
    // Key down for one frame, then up for one frame.
    void PressKey(KeyCode key);
    void PressKeyWith(KeyCode modifier, KeyCode key);
    // Two fingers around `center`, from `startDistance` apart to `endDistance` apart.
    void Pinch(Vector2 center, float startDistance, float endDistance, int steps = 10);

    // Readings.
    std::string LabelText(std::string_view path) const;    // the label's shown text
    std::string ImageSprite(std::string_view path) const;  // the image's sprite path
    float FillAmount(std::string_view path) const;
    float SliderValue(std::string_view path) const;
    std::string FieldText(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    // Active in the hierarchy, and no canvas above it (itself included) disabled.
    bool IsShown(std::string_view path) const;

    InputState& input() const;
    Stepper& stepper() const { return stepper_; }

private:
    Stepper& stepper_;
};

}  // namespace engine::testing
