#pragma once

#include "engine/core/game_object.h"
#include "models/shared/s_native_id.h"
#include "net/component_slot.h"

namespace world {

// The skill effect routine as the avatars see it until the skill-effects issue brings it.
class ISkillSpecial {
public:
    virtual ~ISkillSpecial() = default;
    // The effects of a skill between its caster and one target (none for a ground skill);
    // the caster's own effects only when applyToCaster.
    virtual void SkillSpecialEffect(const ZOR::Mobile::GameModels::SNativeID& skill,
                                    engine::GameObject& caster, engine::GameObject* target,
                                    bool applyToCaster) = 0;

    static inline net::ComponentSlot<ISkillSpecial> Instance;
};

}  // namespace world
