#pragma once

#include <cstdint>

#include "models/character/character_set_datum.h"
#include "models/character/default_char_set.h"
#include "models/enums/character_enums.h"

namespace ZOR::Mobile::Helper {

class CharacterHelper {
public:
    static Enumerators::CharacterIndex2Enum GetCharacterIndex2EnumValue(
        Enumerators::CharacterClassEnum characterClassEnum);

    // The first template of the school's list whose EmClass is the class, or none (no constants,
    // a school outside 0..2, no such template); never raises, and logs why nothing was found.
    // The template lives as long as the constants record.
    static const GameModels::CharacterSetDatum* GetCharacterSetData(
        const GameModels::DefaultCharSet* defaultCharSet, std::int32_t schoolIndex,
        Enumerators::CharacterClassEnum characterClassEnum);
};

}  // namespace ZOR::Mobile::Helper
