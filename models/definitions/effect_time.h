#pragma once

#include <cstdint>
#include <span>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The moment of a skill's course at which an effect is shown. The member named "NULL" is
// spelled NULL_ here because NULL is taken by the language; its name lookup gives "NULL".
enum class EffectTime : std::int32_t {
    BeforeStrike = 0,
    DuringStrike = 1,
    AfterStrike = 2,
    Passive = 3,
    NULL_ = 4,
    WhenEffectActivated = 5,
};

inline std::span<const Enumerators::EnumEntry<EffectTime>> EnumEntries(EffectTime) {
    static constexpr Enumerators::EnumEntry<EffectTime> entries[] = {
        {EffectTime::BeforeStrike, "BeforeStrike"},
        {EffectTime::DuringStrike, "DuringStrike"},
        {EffectTime::AfterStrike, "AfterStrike"},
        {EffectTime::Passive, "Passive"},
        {EffectTime::NULL_, "NULL"},
        {EffectTime::WhenEffectActivated, "WhenEffectActivated"},
    };
    return entries;
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
