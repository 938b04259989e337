#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/enums/actor_enums.h"

namespace ZOR::Mobile::GameModels {

// One animation clip of a class, looked up by (MainType, SubType).
struct AnimationInfo {
    Enumerators::AnimationMainTypeEnum MainType = Enumerators::AnimationMainTypeEnum::AN_GUARD_N;
    Enumerators::AnimationSubTypeEnum SubType = Enumerators::AnimationSubTypeEnum::AN_SUB_NONE;
    std::string AnimationName;
    std::int32_t AnimStartTime = 0;
    std::int32_t AnimEndTime = 0;
    std::int32_t AnimUnitTime = 0;
    // Strikes the clip deals; the attack gate charges SP once per strike.
    std::int32_t AnimDivNum = 0;
    std::vector<std::int32_t> AnimDivFrame;
};

}  // namespace ZOR::Mobile::GameModels
