#pragma once

#include "models/enums/combat_enums.h"

namespace ZOR::Mobile::GameModels {

// An active state blow; a slot is in use while its kind is not EMBLOW_NONE.
struct StateBlow {
    float stateVar2 = 0.0f;
    float stateVar1 = 0.0f;
    float age = 0.0f;
    Enumerators::StateBlowEnum blow = Enumerators::StateBlowEnum::EMBLOW_NONE;

    void Reset() { *this = StateBlow{}; }
};

}  // namespace ZOR::Mobile::GameModels
