#pragma once

#include <cstdint>

#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameEntitiesDTM {

class SkillObject;

// The content of one skill slot; 65535 in either half means empty.
class Skill {
public:
    static constexpr std::uint16_t EmptyHalf = 65535;

    std::uint16_t mainId = EmptyHalf;
    std::uint16_t subId = EmptyHalf;

    Skill() = default;
    explicit Skill(const SkillObject& skillObject);

    bool IsEqual(const GameModels::SNativeID& sNativeID) const {
        return mainId == sNativeID.MainId && subId == sNativeID.SubId;
    }
    bool IsNotEqual(const GameModels::SNativeID& sNativeID) const { return !IsEqual(sNativeID); }
    bool IsValidSkill() const { return mainId != EmptyHalf && subId != EmptyHalf; }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
