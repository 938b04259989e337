#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace ui {

// Turns its object clockwise `rotations` times, `Delay` seconds after each enable.
class SpinUI final : public engine::Component {
public:
    float Speed = 1;
    float Delay = 0;
    std::int32_t rotations = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animation();
};

}  // namespace ui
