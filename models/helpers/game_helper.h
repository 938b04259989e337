/*
 * Declares stateless conversions that can be called in any order. Class and character index
 * convert both ways, as do school and school index, while gender and class family are one-way
 * reductions.
 */
#pragma once

#include <cstdint>
#include <string>

#include "models/enums/character_enums.h"

namespace ZOR::Mobile::Helper {

// Lookups between the class, school and gender enumerations, with the display names. Every
// value outside a mapping raises std::invalid_argument with the mapping's message.
class GameHelper {
public:
    static Enumerators::SchoolEnum GetSchoolEnumValueByIndex(std::int32_t index);
    static std::string GetSchooNameValueByIndex(std::int32_t index);
    static std::int32_t GetSchoolIndexByEnumValue(Enumerators::SchoolEnum schoolEnum);
    static std::string GetSchoolNameBySchoolEnum(Enumerators::SchoolEnum schoolEnum);
    static Enumerators::GenderEnum GetGenderEnumValue(
        Enumerators::CharacterClassEnum characterClassEnum);
    static Enumerators::GenderEnum GetGenderEnumValue(
        Enumerators::CharacterIndexEnum characterIndexEnum);
    // Undone by GetCharacterIndexEnumValue, so the two must accept matching sets of values.
    static Enumerators::CharacterClassEnum GetCharacterClassEnumValue(
        Enumerators::CharacterIndexEnum characterIndexEnum);
    // Merges the male and female class of a family; GetCharacterClassName builds on it, so its
    // failures surface there too.
    static Enumerators::CharacterIndex2Enum GetCharacterIndex2EnumValue(
        Enumerators::CharacterClassEnum characterClassEnum);
    static Enumerators::CharacterIndexEnum GetCharacterIndexEnumValue(
        Enumerators::CharacterClassEnum characterClassEnum);
    static std::string GetCharacterClassNameWithGender(
        Enumerators::CharacterClassEnum characterClassEnum);
    static std::string GetCharacterClassName(Enumerators::CharacterClassEnum characterClassEnum);
};

}  // namespace ZOR::Mobile::Helper
