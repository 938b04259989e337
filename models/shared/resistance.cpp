/*
 * Adds five byte-sized resistances with a range check and maps elements onto them. Both operators
 * build a new record, so a throw leaves the operands unchanged.
 */
#include "models/shared/resistance.h"

#include <stdexcept>

namespace ZOR::Mobile::GameModels {

namespace {

std::uint8_t CheckedSum(std::int64_t a, std::int64_t b) {
    // Summed in 64 bits, so the range test sees the true result even for an extreme scalar.
    std::int64_t sum = a + b;
    if (sum < 0 || sum > 255)
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    return static_cast<std::uint8_t>(sum);
}

// The sums visit just these members; a component left out would stay 0 in each result.
constexpr std::uint8_t Resistance::*kComponents[] = {&Resistance::Electric, &Resistance::Fire,
                                                     &Resistance::Ice, &Resistance::Poison,
                                                     &Resistance::Wind};

}  // namespace

void Resistance::RESET() {
    *this = Resistance();
}

std::int16_t Resistance::GetElement(Enumerators::ElementEnum emElement) const {
    // Nine elements share five resistances, so stone is answered with Fire and curse with Poison.
    switch (static_cast<std::uint8_t>(emElement)) {
        case 0:  // spirit
            return Wind;
        case 1:  // fire
        case 5:  // stone
            return Fire;
        case 2:  // ice
        case 6:  // mad
            return Ice;
        case 3:  // electric
        case 7:  // stun
            return Electric;
        case 4:  // poison
        case 8:  // curse
            return Poison;
        default:
            return 0;
    }
}

Resistance operator+(const Resistance& a, const Resistance& b) {
    Resistance r;
    for (auto member : kComponents)
        r.*member = CheckedSum(a.*member, b.*member);
    return r;
}

Resistance operator+(const Resistance& a, std::int32_t scalar) {
    Resistance r;
    // A negative scalar is allowed while each component stays at 0 or above: 10 + -11 throws.
    for (auto member : kComponents)
        r.*member = CheckedSum(a.*member, scalar);
    return r;
}

}  // namespace ZOR::Mobile::GameModels
