#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/ui/ui_behaviour.h"

namespace ui {

// A screen area that turns a press and drag on it into a per-frame drag distance.
class TouchField final : public engine::UIBehaviour {
public:
    engine::Vector2 TouchDist;
    engine::Vector2 PointerOld;
    std::int32_t PointerId = 0;
    bool Pressed = false;

    bool HandlesEvent(engine::EventTriggerType type) const override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
};

}  // namespace ui
