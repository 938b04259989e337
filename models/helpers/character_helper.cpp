/*
 * Turns a character class into its gender-free index and finds the class's starting template in a
 * school's list. The two lookups fail differently: the first lets the exception of GameHelper
 * through, while the second ends in a warning and a null pointer.
 */
#include "models/helpers/character_helper.h"

#include <exception>

#include "engine/core/log.h"
#include "models/helpers/game_helper.h"

namespace ZOR::Mobile::Helper {

Enumerators::CharacterIndex2Enum CharacterHelper::GetCharacterIndex2EnumValue(
    Enumerators::CharacterClassEnum characterClassEnum) {
    return GameHelper::GetCharacterIndex2EnumValue(characterClassEnum);
}

const GameModels::CharacterSetDatum* CharacterHelper::GetCharacterSetData(
    const GameModels::DefaultCharSet* defaultCharSet, std::int32_t schoolIndex,
    Enumerators::CharacterClassEnum characterClassEnum) {
    try {
        if (defaultCharSet == nullptr) {
            engine::Log::Warning("GetCharacterSetData: no game-logic constants.");
            return nullptr;
        }
        const auto* templates = defaultCharSet->GetClassInit(schoolIndex);
        if (templates == nullptr) {
            engine::Log::Warning("GetCharacterSetData: invalid school index {}.", schoolIndex);
            return nullptr;
        }
        // Iterating by reference matters, because the address of the element itself is returned; a
        // loop over copies would hand out a pointer to a dead local.
        for (const auto& datum : *templates) {
            if (datum.EmClass == characterClassEnum)
                return &datum;
        }
        engine::Log::Warning("GetCharacterSetData: no class template for class {} in school {}.",
                             static_cast<int>(characterClassEnum), schoolIndex);
    } catch (const std::exception& e) {
        engine::Log::Warning("GetCharacterSetData: {}", e.what());
    }
    return nullptr;
}

}  // namespace ZOR::Mobile::Helper
