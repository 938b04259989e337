#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A source of uniformly distributed 32-bit numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
};

// Random numbers for game code, from an injectable, seedable source.
class Random {
public:
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void InitState(std::uint32_t seed);
    static void SetSource(std::shared_ptr<RandomSource> source);
    // The default generator, seeded.
    static std::shared_ptr<RandomSource> CreateSource(std::uint32_t seed);
};

}  // namespace engine
