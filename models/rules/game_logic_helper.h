/*
 * Static combat formulas and the limits they use; no object is needed. VARIATION alone writes to
 * an argument, the others only return a result.
 */
#pragma once

#include <cstdint>

#include "models/enums/combat_enums.h"

namespace ZOR::Mobile::Helper {

// Combat formulas shared with the server.
class GameLogicHelper {
public:
    using BrightEnum = Enumerators::BrightEnum;
    using BrightFBEnum = Enumerators::BrightFBEnum;

    static constexpr std::int32_t HitRate_MaxHit = 99;
    static constexpr std::int32_t HitRate_MinHit = 20;
    static constexpr std::int32_t HitRate_Basic = 100;
    // Shock chances in percent, compared with a roll from 0 up to but not including 100.
    static constexpr std::int32_t CheckShock_CleanHit = 1;
    static constexpr std::int32_t CheckShock_CriticalHit = 5;
    // How far the target may trail the attacker: 5 levels below passes, 6 fails.
    static constexpr std::int32_t CheckShock_MinDXLevel = 5;
    static constexpr std::int32_t CheckShock_MinDamage = 6;

    static BrightFBEnum GLSPACEGAP(BrightEnum actor, BrightEnum recep, BrightEnum space);
    static bool CHECKSHOCK(std::int32_t actLev, std::int32_t defLev, std::int32_t damage,
                           bool critical);
    // Throws std::out_of_range for a bright outside the three advantage values.
    static std::int32_t GLHITRATE(std::int32_t hit, std::int32_t avoid, BrightFBEnum bright);
    // Updates now in place and returns the absolute change.
    static std::uint16_t VARIATION(std::uint16_t& now, std::uint16_t max, std::int32_t value);

private:
    static float GetRandomFloat();
};

}  // namespace ZOR::Mobile::Helper
