/*
 * Turns pointer events on the background into a stick vector and a matching knob position. Presses
 * arrive through OnDrag as well, so a press away from the centre deflects the stick at once;
 * pointer up and disabling both go through Release, which clears the vector and the knob together.
 */
#include "engine/input/joystick.h"

namespace engine {

bool Joystick::HandlesEvent(EventTriggerType type) const {
    switch (type) {
        case EventTriggerType::PointerDown:
        case EventTriggerType::PointerUp:
        case EventTriggerType::InitializePotentialDrag:
        case EventTriggerType::Drag:
            return true;
        default:
            return false;
    }
}

void Joystick::OnDrag(PointerEventData& e) {
    RectTransform* bg = background ? background.get() : &rectTransform();
    auto g = bg->ComputeGeometry();
    Vector2 radius{g.screen.width / 2, g.screen.height / 2};
    if (radius.x <= 0 || radius.y <= 0)
        return;
    Vector2 c = g.screen.center();
    Vector2 v{(e.position.x - c.x) / radius.x, (e.position.y - c.y) / radius.y};
    // The locked axis is cleared before the length is taken, so movement across it counts neither
    // toward the dead zone nor toward the rim.
    if (axisOptions == AxisOptions::Horizontal)
        v.y = 0;
    if (axisOptions == AxisOptions::Vertical)
        v.x = 0;
    float m = v.magnitude();
    // On a background 200 wide, a pointer 150 right of the centre gives 1.5, which is cut to 1
    // with its direction kept.
    if (m > 1)
        v = v / m;
    else if (m < deadZone)
        v = {};
    input_ = v;
    if (auto* h = handle.get()) {
        Vector2 half = bg->lastLocalSize() * 0.5f;
        if (half == Vector2{}) {
            auto r = bg->rect();
            half = {r.width / 2, r.height / 2};
        }
        h->SetAnchoredPosition({v.x * half.x * handleRange, v.y * half.y * handleRange});
    }
}

void Joystick::Release() {
    input_ = {};
    if (auto* h = handle.get())
        h->SetAnchoredPosition({0, 0});
}

void Joystick::OnPointerUp(PointerEventData&) {
    Release();
}

void Joystick::OnDisable() {
    Release();
}

}  // namespace engine
