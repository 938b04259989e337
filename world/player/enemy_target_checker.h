#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

namespace world {

// On the aiming marker: picks the enemy closest to the marker and shows its target marker.
class EnemyTargetChecker : public engine::Component, public engine::TriggerListener {
public:
    static constexpr const char* MarkerName = "TargetThis_Indicator(Clone)";

    engine::Ref<engine::Transform> targetThis;
    std::map<engine::GameObject*, engine::Ref<engine::Transform>> enemyTargetThisMap;
    engine::Ref<engine::GameObject> enemyTarget;
    bool isEnemyWithinCollider = false;

    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CheckClosestEnemy();
    void OnTargetThis(engine::GameObject& enemy);
    void OffTargetThis(engine::GameObject& enemy);
};

}  // namespace world
