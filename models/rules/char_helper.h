#pragma once

#include "models/enums/character_enums.h"
#include "models/enums/combat_enums.h"
#include "models/enums/item_enums.h"
#include "models/enums/skill_enums.h"

namespace ZOR::Mobile::GameModels::Helpers {

// Class maps and weapon tests shared by the rule engines.
class CharHelper {
public:
    using CharacterClassEnum = Enumerators::CharacterClassEnum;
    using CharacterIndexEnum = Enumerators::CharacterIndexEnum;
    using CharacterIndex2Enum = Enumerators::CharacterIndex2Enum;

    // Throws std::invalid_argument for anything but the eight playable class bits.
    static CharacterIndexEnum GetCharacterIndexEnumValue(CharacterClassEnum characterClassEnum);
    static CharacterIndex2Enum GetCharacterIndex2EnumValue(CharacterClassEnum characterClassEnum);

    static bool CHECKSKILL_ITEM(Enumerators::SkillAttackTypeEnum skillItem,
                                Enumerators::ItemAttackType itemType);
    static Enumerators::ElementEnum STATE_TO_ELEMENT(Enumerators::StateBlowEnum blow);
    static Enumerators::DisorderEnum STATE_TO_DISORDER(Enumerators::StateBlowEnum blow);
};

}  // namespace ZOR::Mobile::GameModels::Helpers
