#pragma once

#include <cstdint>

#include "models/enums/item_enums.h"

namespace ZOR::Mobile::GameModels::Item {

// The question-item effect running on a character.
struct ItemQuestionFact {
    Enumerators::ItemQuestionTypeEnum Type = Enumerators::ItemQuestionTypeEnum::QUESTION_NONE;
    // Seconds left.
    float Time = 0;
    std::uint16_t Param1 = 0;
    std::uint16_t Param2 = 0;
    bool MobGen = false;

    bool IsActive() const { return Type != Enumerators::ItemQuestionTypeEnum::QUESTION_NONE; }
    void Reset() { *this = ItemQuestionFact(); }
};

}  // namespace ZOR::Mobile::GameModels::Item
