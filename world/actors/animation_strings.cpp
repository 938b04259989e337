/*
 * Turns a weapon family into text spelled exactly like its enumerator, through a hand-written
 * switch.
 */
#include "world/actors/animation_strings.h"

namespace world {

std::string AnimationTypeExtensions::ToCustomString(AnimationType type) {
    switch (type) {
        case AnimationType::BIGSWORD:
            return "BIGSWORD";
        case AnimationType::TWOSWORD:
            return "TWOSWORD";
        case AnimationType::ONESWORD:
            return "ONESWORD";
        case AnimationType::BIGBLADE:
            return "BIGBLADE";
        case AnimationType::TWOBLADE:
            return "TWOBLADE";
        case AnimationType::ONEBLADE:
            return "ONEBLADE";
        case AnimationType::DAGGER:
            return "DAGGER";
        case AnimationType::SPEAR:
            return "SPEAR";
        case AnimationType::STICK:
            return "STICK";
        case AnimationType::GAUNT:
            return "GAUNT";
        case AnimationType::BOW:
            return "BOW";
        // Catches NONE and any number outside the enumeration, such as a cast 12. A new enumerator
        // without its own case would also come back empty here.
        default:
            return "";
    }
}

}  // namespace world
