#pragma once

#include "engine/core/component.h"

namespace ui {

// Bobs its object down and up without end, `Delay` seconds after each enable.
class FloatEffect final : public engine::Component {
public:
    float MinSpeed = 1;
    float MaxSpeed = 1;
    float MinDistance = 1;
    float MaxDistance = 1;
    float Delay = 0;
    bool random = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animation();
};

}  // namespace ui
