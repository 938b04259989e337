#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/vector.h"
#include "models/shared/target_info.h"

namespace world {

// The own player's skill target list: what target selection fills and the skill request sends.
struct SkillTargetList {
    static constexpr std::size_t MaxSkillTarget = 24;

    std::array<ZOR::Mobile::GameModels::TargetInfoID, MaxSkillTarget> TargetInfoIDs{};
    std::uint16_t TargetNum = 0;
    // The ground point of zone skills.
    engine::Vector3 vTargetPosition;
};

}  // namespace world
