/*
 * Pairs a monster's trigger with two numbers, all plain values that JsonProperties lists under
 * their JSON keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/crow_enums.h"

namespace ZOR::Mobile::GameModels {

// One behaviour rule of a monster.
struct CrowPattern {
    float DNRate = 0.0f;
    Enumerators::CrowActUp ActPattern = Enumerators::CrowActUp::EMCROWACT_UP_IDLE;  // the trigger
    std::uint16_t AttackSet = 0;

    static auto JsonProperties() {
        using R = CrowPattern;
        using Json::Member;
        // The strings are the JSON keys, so a member can be renamed freely while its string must
        // stay as it is.
        return std::tuple{Member("DNRate", &R::DNRate), Member("ActPattern", &R::ActPattern),
                          Member("AttackSet", &R::AttackSet)};
    }
};

}  // namespace ZOR::Mobile::GameModels
