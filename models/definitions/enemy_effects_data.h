/*
 * Describes how one skill effect appears on the target, the counterpart of EffectsData with fewer
 * attachment flags and a spawn delay of its own. The two structs share no base, so a field meant
 * for both has to be added to both, each time with its JSON entry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include "models/data/json_property.h"
#include "models/definitions/effect_time.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// Placement of one skill effect on the target.
struct EnemyEffectsData {
    std::string effect;  // resource path of the effect template
    bool enemyMainBody = false;
    bool enemyFloor = false;
    bool enemyNonParent = false;
    // Kept apart from delayTime: the two are separate values under separate keys, and nothing here
    // adds them together.
    float skillSpawnDelay = 0.0f;
    bool canBeCancel = false;
    float effectLifetime = 0.0f;
    float delayTime = 0.0f;
    std::int32_t intValue = 0;
    EffectTime effectTime = EffectTime::BeforeStrike;

    static auto JsonProperties() {
        using R = EnemyEffectsData;
        using Json::Member;
        return std::tuple{Member("effect", &R::effect),
                          Member("enemyMainBody", &R::enemyMainBody),
                          Member("enemyFloor", &R::enemyFloor),
                          Member("enemyNonParent", &R::enemyNonParent),
                          Member("skillSpawnDelay", &R::skillSpawnDelay),
                          Member("canBeCancel", &R::canBeCancel),
                          Member("effectLifetime", &R::effectLifetime),
                          Member("delayTime", &R::delayTime),
                          Member("intValue", &R::intValue),
                          Member("effectTime", &R::effectTime)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
