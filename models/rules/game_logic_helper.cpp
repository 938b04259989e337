/*
 * Works out combat results from plain numbers: which side the light or dark setting favours,
 * whether a hit shocks, the chance to hit, and a bounded change to a point pool. GLSPACEGAP yields
 * the advantage value that GLHITRATE takes. The random generator is the one piece of shared state,
 * and only CHECKSHOCK draws from it.
 */
#include "models/rules/game_logic_helper.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace ZOR::Mobile::Helper {

using Enumerators::BrightEnum;
using Enumerators::BrightFBEnum;

float GameLogicHelper::GetRandomFloat() {
    // One generator for the process, main thread only.
    static std::mt19937 generator;
    // 24 random bits scaled into [0, 1): exactly representable, never 1.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

BrightFBEnum GameLogicHelper::GLSPACEGAP(BrightEnum actor, BrightEnum recep, BrightEnum space) {
    if (actor == recep)
        return BrightFBEnum::BFB_AVER;
    const bool lightOnDark = actor == BrightEnum::LightGood && recep == BrightEnum::DarkEvil;
    const bool darkOnLight = actor == BrightEnum::DarkEvil && recep == BrightEnum::LightGood;
    // A light space favours the light side and any other space the dark side; pairs that are not
    // light against dark come out average.
    if (space != BrightEnum::LightGood) {
        if (lightOnDark)
            return BrightFBEnum::BFB_DIS;
        if (darkOnLight)
            return BrightFBEnum::BFB_ADV;
        return BrightFBEnum::BFB_AVER;
    }
    if (lightOnDark)
        return BrightFBEnum::BFB_ADV;
    if (darkOnLight)
        return BrightFBEnum::BFB_DIS;
    return BrightFBEnum::BFB_AVER;
}

bool GameLogicHelper::CHECKSHOCK(std::int32_t actLev, std::int32_t defLev, std::int32_t damage,
                                 bool critical) {
    // 64-bit so extreme levels cannot overflow.
    const std::int64_t lead = static_cast<std::int64_t>(defLev) - actLev;
    // With actLev 20 the target must be at least level 15 and the damage at least 26. Both tests
    // precede the roll, so a refused shock uses up no random number.
    if (lead < -CheckShock_MinDXLevel)
        return false;
    if (damage < static_cast<std::int64_t>(actLev) + CheckShock_MinDamage)
        return false;
    const float roll = GetRandomFloat() * 100.0f;
    return roll < static_cast<float>(critical ? CheckShock_CriticalHit : CheckShock_CleanHit);
}

std::int32_t GameLogicHelper::GLHITRATE(std::int32_t hit, std::int32_t avoid, BrightFBEnum bright) {
    std::int64_t b = 0;
    switch (bright) {
        case BrightFBEnum::BFB_DIS:
            b = -10;
            break;
        case BrightFBEnum::BFB_AVER:
            b = 0;
            break;
        case BrightFBEnum::BFB_ADV:
            b = 10;
            break;
        default:
            throw std::out_of_range("GLHITRATE: bright is outside the advantage table");
    }
    // Hit 50 against avoid 60 with the advantage gives 50 - 60 + 10 + 100 = 100, capped to 99.
    const std::int64_t rate = static_cast<std::int64_t>(hit) - avoid + b + HitRate_Basic;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(rate, HitRate_MinHit, HitRate_MaxHit));
}

std::uint16_t GameLogicHelper::VARIATION(std::uint16_t& now, std::uint16_t max,
                                         std::int32_t value) {
    const std::int64_t old = now;
    std::int64_t next = std::clamp<std::int64_t>(old + value, 0, 65535);
    // The cap also pulls down a value already above it: now 120, max 100 and value 0 store 100 and
    // return 20, the size of the change without its sign.
    next = std::min<std::int64_t>(next, max);
    now = static_cast<std::uint16_t>(next);
    return static_cast<std::uint16_t>(old > next ? old - next : next - old);
}

}  // namespace ZOR::Mobile::Helper
