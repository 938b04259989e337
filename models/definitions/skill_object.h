#pragma once

#include <string>
#include <vector>

#include "models/definitions/effects_data.h"
#include "models/definitions/enemy_effects_data.h"
#include "models/definitions/skill.h"
#include "models/definitions/skill_base.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// A skill definition as the editor sets it, with what the player sees of it. Pictures and
// templates are held by resource path.
class SkillObject : public GameModels::SkillBase {
public:
    std::string IconSource;
    bool buffIcon = false;
    std::string defenseEffect;
    std::vector<EffectsData> OnPlayerSkillEffect;
    std::vector<EnemyEffectsData> OnEnemySkillEffect;
    std::string skillProjectile;  // empty when the skill fires nothing

    Skill CreateItem() const { return Skill(*this); }
};

inline Skill::Skill(const SkillObject& skillObject)
    : mainId(skillObject.data.MainId), subId(skillObject.data.SubId) {}

}  // namespace ZOR::Mobile::GameEntitiesDTM
