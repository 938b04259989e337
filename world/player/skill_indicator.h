#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace world {

// The skill range and target indicators, hidden until something shows them.
class SkillIndicator : public engine::Component {
public:
    engine::Ref<engine::GameObject> rangeIndicator;
    engine::Ref<engine::GameObject> targetIndicator;

    void Start() override;
};

// A button-bound walk toward the nearest enemy; nothing else calls it.
class PlayerAttack : public engine::Component {
public:
    float attackRange = 2;
    float moveSpeed = 5;

    void OnClickAttack();
};

}  // namespace world
