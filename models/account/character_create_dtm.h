/*
 * Holds the choices for a new character and ties each JSON key to a member through JsonProperties.
 * Validate passes ValidateProperties the rules for Name alone, so the class, school and appearance
 * fields never produce a message here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "models/account/validation_rules.h"
#include "models/data/json_property.h"
#include "models/enums/character_enums.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// A new character as the account web API validates it.
struct CharacterCreateDTM {
    std::string Name;
    Enumerators::CharacterClassEnum Class{};
    Enumerators::SchoolEnum School{};
    std::uint16_t HairType = 0;
    std::uint16_t HairColorType = 0;
    std::uint16_t HairStyleType = 0;
    std::uint16_t FaceType = 0;

    static auto JsonProperties() {
        using R = CharacterCreateDTM;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("Name", &R::Name),
                          Member("Class", &R::Class),
                          Member("School", &R::School),
                          Member("HairType", &R::HairType),
                          Member("HairColorType", &R::HairColorType),
                          Member("HairStyleType", &R::HairStyleType),
                          Member("FaceType", &R::FaceType)};
    }
    std::vector<std::string> Validate() const {
        using T = TextRule;
        // Required is tried first although it is listed second, so a blank name yields that
        // message alone. "Bob" has 3 characters and fails Length with "Name must be at least 4 and
        // at max 11 characters long."; the Word rule still runs and can add a second message.
        return ValidateProperties(
            {{"Name",
              Name,
              {T::Length(4, 11, "Name must be at least {2} and at max {1} characters long."),
               T::Required("Character name is required."), T::Word("Name", false)}}});
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
