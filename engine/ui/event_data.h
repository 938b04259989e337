#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

// The kinds of UI events, in the order the event triggers list them.
enum class EventTriggerType : std::int32_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// What the event system knows when it sends an event.
struct BaseEventData {
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
    Ref<GameObject> selectedObject;
};

// One widget under a screen point, as the UI ray cast reports it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // draw order; higher is nearer the viewer
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };

// A pointer (the mouse, or one finger) as it moves, presses, drags and releases.
struct PointerEventData : BaseEventData {
    int pointerId = -1;  // mouse: -1 left, -2 right, -3 middle; touches: the finger id
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;      // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

enum class MoveDirection : std::int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

}  // namespace engine
