/*
 * Treats a missing options panel or toggle as switched off, so effects are hidden only by an
 * existing toggle.
 */
#include "world/actors/hidden_skill_effects.h"

#include "engine/ui/toggle.h"
#include "ui/options/game_option.h"

namespace world {

bool HideSkillEffects() {
    ui::GameOption* options = ui::GameOption::instance.get();
    engine::Toggle* toggle = options ? options->hideSkillEffects.get() : nullptr;
    return toggle && toggle->isOn();
}

}  // namespace world
