/*
 * Puts an effect slot back to the values its header declares, field by field, so a new field needs
 * its default in both places.
 */
#include "models/rules/skill_fact.h"

namespace ZOR::Mobile::GameModels {

void SkillFact::Reset() {
    SNativeID = GameModels::SNativeID();
    Level = 0;
    EmType = Enumerators::SkillEMTypesEnum::EMFOR_VARHP;
    Age = 0.0f;
    SpecialSkill = 0;
    MVar = 0.0f;
    RenderSpecialEffect = false;
    CasterCrow = 0;
    CasterID = 0xFFFF;
    for (auto& impact : SkillImpacts)
        impact = SkillFactImpacts();
    for (auto& spec : SkillSpecs)
        spec = SkillFactSpecs();
}

}  // namespace ZOR::Mobile::GameModels
