/*
 * Publishes the pointer's movement per frame in TouchDist while the press lasts.
 */
#include "ui/camera/touch_field.h"

#include "engine/input/input.h"

namespace ui {

bool TouchField::HandlesEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::PointerDown ||
           type == engine::EventTriggerType::PointerUp;
}

void TouchField::OnPointerDown(engine::PointerEventData& e) {
    Pressed = true;
    PointerId = e.pointerId;
    // Starting at the press point keeps the first distance from spanning the gap since the last
    // drag.
    PointerOld = e.position;
}

void TouchField::OnPointerUp(engine::PointerEventData&) {
    Pressed = false;
}

void TouchField::Update() {
    if (!Pressed) {
        TouchDist = {0, 0};
        return;
    }
    engine::Vector2 position = engine::Input::mousePosition();
    // The id serves as a touch index; one outside the current touches falls back to the mouse.
    if (PointerId >= 0 && PointerId < engine::Input::touchCount())
        position = engine::Input::GetTouch(PointerId).position;
    TouchDist = position - PointerOld;
    PointerOld = position;
}

}  // namespace ui
