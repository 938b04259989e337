#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace ui {

// Tilts its object with the pointer's place on the screen.
class Parallax final : public engine::Component {
public:
    float modifier = 0;
    engine::Vector3 StartRot;

    void Start() override;
    void Update() override;
};

}  // namespace ui
