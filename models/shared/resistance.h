#pragma once

#include <cstdint>

#include "models/enums/combat_enums.h"

namespace ZOR::Mobile::GameModels {

// Five element resistances, each and every sum within 0..255.
struct Resistance {
    std::uint8_t Electric = 0;
    std::uint8_t Fire = 0;
    std::uint8_t Ice = 0;
    std::uint8_t Poison = 0;
    std::uint8_t Wind = 0;  // holds the spirit resistance

    constexpr Resistance() = default;
    // Argument order differs from the storage order.
    constexpr Resistance(std::uint8_t fire, std::uint8_t ice, std::uint8_t electric,
                         std::uint8_t poison, std::uint8_t spirit)
        : Electric(electric), Fire(fire), Ice(ice), Poison(poison), Wind(spirit) {}

    void RESET();
    // The resistance that guards against the element; 0 for ARM and above.
    std::int16_t GetElement(Enumerators::ElementEnum emElement) const;
    void LIMIT() {}

    constexpr bool operator==(const Resistance&) const = default;
};

// Both throw std::overflow_error when a component leaves 0..255.
Resistance operator+(const Resistance& a, const Resistance& b);
Resistance operator+(const Resistance& a, std::int32_t scalar);

}  // namespace ZOR::Mobile::GameModels
