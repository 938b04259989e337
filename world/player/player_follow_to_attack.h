#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "models/enums/crow_enums.h"
#include "world/player/player_attack_skill_action.h"

namespace engine {
class Button;
}

namespace world {

class PlayerController;
class PlayerEnemyClicker;

// Holds the current target, runs the attack button (walk into range, then attack) and aims by
// dragging from the attack button.
class PlayerFollowToAttack : public engine::Component {
public:
    using CrowType = ZOR::Mobile::Enumerators::CrowType;

    bool toMove = false;
    bool attackDisable = false;
    engine::Ref<engine::GameObject> enemy;
    CrowType crowType = CrowType::CROWMOB;
    engine::Ref<engine::Button> basicAttackButton;
    bool isTargetingEnabled = true;
    float indicatorSensitivity = 1;
    engine::Vector3 initialClickPosition{};
    float maxDragDistance = 60;
    // The aiming indicator: child 0 the aiming circle, child 1 the marker with its checker.
    const engine::ObjectTemplate* attackIndicatorTemplate = nullptr;
    engine::Ref<engine::GameObject> attackIndicator;
    bool joystickActive = false;
    bool targetingPressedFirst = false;

    void Awake() override;
    void FixedUpdate() override;

    PlayerAttackSkillActionEnum OnButtonPress();
    PlayerAttackSkillActionEnum DoAttackAction();
    void SetEnemy(CrowType type, engine::GameObject* object);
    void DisableFollow();
    std::uint16_t GetNpcId() const;
    void GetTargetingPrefs();

    void OnAtkDragTargetStart();
    void OnAtkTargetDrag();
    void OnAtkDragTargetEnd();

private:
    void PressButton();
    PlayerController* Player() const;
    PlayerEnemyClicker* Clicker() const;
    void Refuse(const char* textKey);
    void DropTarget();
    bool AimingTouch(engine::Vector2& position) const;
};

}  // namespace world
