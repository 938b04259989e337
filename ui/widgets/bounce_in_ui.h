#pragma once

#include "engine/core/component.h"

namespace ui {

// Pops its object in from nothing with an elastic curve, `Delay` seconds after each enable.
class BounceInUI final : public engine::Component {
public:
    float Speed = 1;
    float Delay = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animation();
};

}  // namespace ui
