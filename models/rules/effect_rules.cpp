/*
 * Moves the five resistance components by one signed amount, clamping each separately.
 */
#include "models/rules/effect_rules.h"

#include <algorithm>

namespace ZOR::Mobile::GameModels {

Resistance EffectRules::AddSaturated(const Resistance& r, std::int32_t value) {
    // Widened to 64 bits so the sum cannot overflow before clamping: 250 + 10 gives 255.
    const auto add = [value](std::uint8_t component) {
        return static_cast<std::uint8_t>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(component) + value, 0, 255));
    };
    Resistance sum;
    sum.Electric = add(r.Electric);
    sum.Fire = add(r.Fire);
    sum.Ice = add(r.Ice);
    sum.Poison = add(r.Poison);
    sum.Wind = add(r.Wind);
    return sum;
}

}  // namespace ZOR::Mobile::GameModels
