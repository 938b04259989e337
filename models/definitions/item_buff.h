#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameEntitiesDTM {

enum class Attributes : std::int32_t { Agility = 0, Intellect = 1, Stamina = 2, Strength = 3 };

// A stat bonus whose value is drawn from [min, max).
class ItemBuff {
public:
    Attributes stat = Attributes::Agility;
    std::int32_t value = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;

    ItemBuff(std::int32_t _min, std::int32_t _max);

    std::int32_t Min() const { return min; }
    std::int32_t Max() const { return max; }

    // Draws value again; an empty range (max <= min) gives min.
    void GenerateField();
    void AddValue(std::int32_t& v) const { v += value; }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
