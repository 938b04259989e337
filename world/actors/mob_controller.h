#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace world {

// Walks a scene monster round its points, one after the other; a scene decoration that no
// server message drives.
class MobController : public engine::Component {
public:
    static constexpr const char* WalkBool = "isMobWalk";

    std::vector<engine::Ref<engine::Transform>> points;
    std::size_t current = 0;
    float speed = 0;
    engine::Ref<engine::Animator> anim;
    float rotationSpeed = 0;
    engine::Ref<engine::Transform> camPivot;

    void Awake() override;
    void Update() override;
};

}  // namespace world
