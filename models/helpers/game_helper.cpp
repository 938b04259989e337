/*
 * Converts between school, gender and character enumerations and gives their display names.
 * Character classes are single-bit values, and a character index is the position of that bit, so
 * the two convert into each other without loss. The third enumeration drops the gender and keeps
 * only the four class families. The methods hold no state, and each switch or range check refuses
 * unknown values, because an enumeration variable can carry a number that has no enumerator.
 */
#include "models/helpers/game_helper.h"

#include <stdexcept>

namespace ZOR::Mobile::Helper {

using Enumerators::CharacterClassEnum;
using Enumerators::CharacterIndex2Enum;
using Enumerators::CharacterIndexEnum;
using Enumerators::GenderEnum;
using Enumerators::SchoolEnum;

namespace {

constexpr const char* kInvalidSchoolIndex = "Invalid school index value!";
constexpr const char* kInvalidSchoolEnum = "Invalid school enum value!";
constexpr const char* kInvalidGender = "Invalid gender enum value!";
constexpr const char* kInvalidCharacterIndex = "Invalid character index enum value!";
constexpr const char* kInvalidCharacterClass = "Invalid character class enum value!";

// The caller passes the failure text, so one table serves both the index and the enumeration
// lookups while each keeps its own message.
const char* SchoolName(std::int32_t index, const char* failure) {
    switch (index) {
        case 0:
            return "Sacred Gate";
        case 1:
            return "Mystic Peak";
        case 2:
            return "Phoenix";
        default:
            throw std::invalid_argument(failure);
    }
}

}  // namespace

SchoolEnum GameHelper::GetSchoolEnumValueByIndex(std::int32_t index) {
    // The range is checked before the cast, since static_cast would accept an out-of-range number
    // without complaint.
    if (index < 0 || index > 2)
        throw std::invalid_argument(kInvalidSchoolIndex);
    return static_cast<SchoolEnum>(index);
}

std::string GameHelper::GetSchooNameValueByIndex(std::int32_t index) {
    return SchoolName(index, kInvalidSchoolIndex);
}

std::int32_t GameHelper::GetSchoolIndexByEnumValue(SchoolEnum schoolEnum) {
    const auto value = static_cast<std::int16_t>(schoolEnum);
    if (value < 0 || value > 2)
        throw std::invalid_argument(kInvalidSchoolEnum);
    return value;
}

std::string GameHelper::GetSchoolNameBySchoolEnum(SchoolEnum schoolEnum) {
    return SchoolName(static_cast<std::int16_t>(schoolEnum), kInvalidSchoolEnum);
}

// Unlike its overload for indices, this one matches on named classes; both use the same message
// for an unknown value.
GenderEnum GameHelper::GetGenderEnumValue(CharacterClassEnum characterClassEnum) {
    switch (characterClassEnum) {
        case CharacterClassEnum::BrawlerMale:
        case CharacterClassEnum::SwordsmanMale:
        case CharacterClassEnum::ArcherMale:
        case CharacterClassEnum::ShamanMale:
            return GenderEnum::Male;
        case CharacterClassEnum::ArcherFemale:
        case CharacterClassEnum::ShamanFemale:
        case CharacterClassEnum::BrawlerFemale:
        case CharacterClassEnum::SwordsmanFemale:
            return GenderEnum::Female;
        default:
            throw std::invalid_argument(kInvalidGender);
    }
}

// Gender follows neither parity nor a single range: the lowest and highest pairs are male and the
// four between them are female. Index 2, for example, is female, and its class value 4 is named
// "Archer Female" below. Keep the two overloads in step when a class is added.
GenderEnum GameHelper::GetGenderEnumValue(CharacterIndexEnum characterIndexEnum) {
    switch (static_cast<std::int16_t>(characterIndexEnum)) {
        case 0:
        case 1:
        case 8:
        case 9:
            return GenderEnum::Male;
        case 2:
        case 3:
        case 6:
        case 7:
            return GenderEnum::Female;
        default:
            throw std::invalid_argument(kInvalidGender);
    }
}

CharacterClassEnum GameHelper::GetCharacterClassEnumValue(CharacterIndexEnum characterIndexEnum) {
    switch (static_cast<std::int16_t>(characterIndexEnum)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 8:
        case 9:
            // The index is the bit position: index 0 gives 1 and index 9 gives 1 << 9 = 512.
            // Indices 4 and 5 would give 16 and 32, which no lookup here accepts, so the case list
            // leaves them out and a simple 0 to 9 range check would not do.
            return static_cast<CharacterClassEnum>(1 << static_cast<int>(characterIndexEnum));
        default:
            throw std::invalid_argument(kInvalidCharacterIndex);
    }
}

// Both genders of a family map to one result, and their class values are six bits apart, as 4 and
// 256 are for the archer. The gender is lost, so the result cannot be turned back into a class.
CharacterIndex2Enum GameHelper::GetCharacterIndex2EnumValue(CharacterClassEnum characterClassEnum) {
    switch (static_cast<std::int16_t>(characterClassEnum)) {
        case 1:
        case 64:
            return CharacterIndex2Enum::Brawler;
        case 2:
        case 128:
            return CharacterIndex2Enum::Swordsman;
        case 4:
        case 256:
            return CharacterIndex2Enum::Archer;
        case 8:
        case 512:
            return CharacterIndex2Enum::Shaman;
        default:
            throw std::invalid_argument(kInvalidCharacterClass);
    }
}

// The inverse of GetCharacterClassEnumValue: 256 gives 8, and 1 << 8 gives 256 again. A value with
// two bits set, such as 3, matches no case and raises.
CharacterIndexEnum GameHelper::GetCharacterIndexEnumValue(CharacterClassEnum characterClassEnum) {
    switch (static_cast<std::int16_t>(characterClassEnum)) {
        case 1:
            return static_cast<CharacterIndexEnum>(0);
        case 2:
            return static_cast<CharacterIndexEnum>(1);
        case 4:
            return static_cast<CharacterIndexEnum>(2);
        case 8:
            return static_cast<CharacterIndexEnum>(3);
        case 64:
            return static_cast<CharacterIndexEnum>(6);
        case 128:
            return static_cast<CharacterIndexEnum>(7);
        case 256:
            return static_cast<CharacterIndexEnum>(8);
        case 512:
            return static_cast<CharacterIndexEnum>(9);
        default:
            throw std::invalid_argument(kInvalidCharacterClass);
    }
}

std::string GameHelper::GetCharacterClassNameWithGender(CharacterClassEnum characterClassEnum) {
    switch (static_cast<std::int16_t>(characterClassEnum)) {
        case 1:
            return "Brawler Male";
        case 2:
            return "Swordsman Male";
        case 4:
            return "Archer Female";
        case 8:
            return "Shaman Female";
        case 64:
            return "Brawler Female";
        case 128:
            return "Swordsman Female";
        case 256:
            return "Archer Male";
        case 512:
            return "Shaman Male";
        default:
            throw std::invalid_argument(kInvalidCharacterClass);
    }
}

std::string GameHelper::GetCharacterClassName(CharacterClassEnum characterClassEnum) {
    switch (GetCharacterIndex2EnumValue(characterClassEnum)) {
        case CharacterIndex2Enum::Brawler:
            return "Brawler";
        case CharacterIndex2Enum::Swordsman:
            return "Swordsman";
        case CharacterIndex2Enum::Archer:
            return "Archer";
        // Only Shaman can arrive here, because GetCharacterIndex2EnumValue has already raised for
        // an unknown class. A fifth family added there would be named "Shaman" unless it gets its
        // own case.
        default:
            return "Shaman";
    }
}

}  // namespace ZOR::Mobile::Helper
