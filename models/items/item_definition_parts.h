#pragma once

#include <cstdint>

#include "models/enums/combat_enums.h"
#include "models/enums/item_enums.h"

namespace ZOR::Mobile::GameModels::Item {

// What may be done with an item.
struct ItemFlagsObject {
    bool sell = false;
    bool trade = false;
    bool drop = false;
    bool costume = false;
    bool expiry = false;
    bool consumable = false;
    bool garbage = false;
    bool eventItem = false;
    bool allChannel = false;
    bool itemTransfer = false;
};

// Time limit of an item.
struct ItemExpiration {
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t min = 0;
};

// Grinding settings of an item definition.
struct UpgradeSettings {
    std::uint16_t remodelCount = 0;
    Enumerators::GrindingLevelEnum levelEnum =
        Enumerators::GrindingLevelEnum::EMGRINDING_LEVEL_NORMAL;
    Enumerators::GrindingClassEnum classEnum = Enumerators::GrindingClassEnum::EMGRINDING_CLASS_ARM;
    Enumerators::GrindingTypeEnum typeEnum = Enumerators::GrindingTypeEnum::EMGRINDING_NONE;
    bool noFail = false;
};

// Question-item parameters of a definition.
struct ItemQuestion {
    Enumerators::ItemQuestionTypeEnum type = Enumerators::ItemQuestionTypeEnum::QUESTION_NONE;
    std::uint16_t param1 = 0;
    std::uint16_t param2 = 0;
    float time = 0;
    float exp = 0;
};

// State blow an item inflicts: chance, duration and two effect values.
struct ItemStateBlow {
    Enumerators::StateBlowEnum stateBlow = Enumerators::StateBlowEnum::EMBLOW_NONE;
    float rate = 0;
    float life = 0;
    float var1 = 0;
    float var2 = 0;
};

}  // namespace ZOR::Mobile::GameModels::Item
