#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "models/enums/actor_enums.h"
#include "models/enums/crow_enums.h"
#include "models/rules/char_logic.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "world/skills/skill_target_list.h"

namespace world {

// What casting asks of the own player: its controller, its rule engine and the selected target
// of the attack-following and clicking components. Found on the caster's object.
class ISkillCaster {
public:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using TargetInfo = ZOR::Mobile::GameModels::TargetInfo;

    virtual ~ISkillCaster() = default;

    virtual ZOR::Mobile::GameModels::CharLogic& Logic() = 0;
    virtual const ZOR::Mobile::GameModels::CharLogic& Logic() const = 0;
    virtual std::int32_t GetId() const = 0;
    virtual engine::Vector3 GetPosition() const = 0;
    virtual engine::Vector3 GetForward() const = 0;
    virtual ActionEnums GetAction() const = 0;
    virtual void TurnAction(ActionEnums action) = 0;
    virtual bool IsValidBody() const = 0;
    // Whether the object carries the player's statistics component.
    virtual bool HasStatistics() const = 0;
    // Starts a walk to the point; false when no path leads there.
    virtual bool OnManualMovement(engine::Vector3 destination) = 0;
    virtual void SetIsJoyStick(bool value) = 0;
    // The skill being cast (the controller's ActiveSkill).
    virtual SNativeID& SkillToCast() = 0;
    virtual TargetInfo& GetTargetInfo() = 0;
    virtual void SetTargetInfo(CrowType crow, std::uint16_t id, engine::Vector3 position) = 0;
    virtual SkillTargetList& SkillTargets() = 0;

    // The selected target: its object (null when none or gone), its kind, whether it is dead
    // (a monster's NowHP or a player's current HP is 0) and the clicker's flag.
    virtual engine::GameObject* enemy() const = 0;
    virtual CrowType crowType() const = 0;
    virtual bool IsEnemyDead() const = 0;
    virtual bool hasTarget() const = 0;
    virtual void SetHasTarget(bool value) = 0;
};

}  // namespace world
