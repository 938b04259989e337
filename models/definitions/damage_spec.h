#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// Damage reduction and reflection of one rule engine.
struct DamageSpec {
    float psyDamageReduce = 0.0f;
    float psyDamageReflection = 0.0f;
    float psyDamageReflectionRate = 0.0f;
    float magicDamageReduce = 0.0f;
    float magicDamageReflection = 0.0f;
    float magicDamageReflectionRate = 0.0f;

    void Reset() { *this = DamageSpec{}; }
};

}  // namespace ZOR::Mobile::GameModels
