#pragma once

#include <cstdint>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

// The on-screen joystick: pressing and dragging inside its background moves the knob (the
// handle) and gives axes in -1..1, the knob's offset over the background's radius. Releasing
// puts the knob back and the axes to 0.
class Joystick : public UIBehaviour {
public:
    enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

    Ref<RectTransform> background;  // none: the joystick's own rectangle
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }

    bool HandlesEvent(EventTriggerType type) const override;
    void OnPointerDown(PointerEventData& e) override { OnDrag(e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;
    // Knob back to the centre, axes to 0.
    void ResetToCenter() { Release(); }

private:
    void Release();
    Vector2 input_;
};

}  // namespace engine
