#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace frontend {

// Turns the two creation previews while one turn button is held.
class RotatePlayer : public engine::Component {
public:
    engine::Vector3 rotation{};
    float speed = 90;
    bool rightIsPressed = false;
    bool leftIsPressed = false;

    void Update() override;
    void RightTogglePressed(bool pressed) { rightIsPressed = pressed; }
    void LeftTogglePressed(bool pressed) { leftIsPressed = pressed; }
    void OnClickRight() { rotation = {0, -1, 0}; }
    void OnClickLeft() { rotation = {0, 1, 0}; }
};

}  // namespace frontend
