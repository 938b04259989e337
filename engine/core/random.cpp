/*
 * Turns raw 32-bit draws from the runtime's current source into ranged integers and floats. The
 * source is shared by all callers, so each draw shifts the sequence for the rest, and replacing it
 * affects them all.
 */
#include "engine/core/random.h"

#include <limits>
#include <random>

#include "engine/core/runtime.h"

namespace engine {
namespace {

class Mersenne final : public RandomSource {
public:
    explicit Mersenne(std::uint32_t seed) : gen_(seed) {}
    std::uint32_t Next() override { return static_cast<std::uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

std::uint32_t Draw() {
    return Runtime::Current().random().Next();
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first because the difference can overflow int: the full int range gives 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                    static_cast<std::int64_t>(minInclusive));
    // Rejection keeps the draw unbiased.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = Draw();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // Dividing by the maximum, not by 2^32, makes exactly 1 reachable. Double holds every 32-bit
    // value exactly, which float cannot.
    return static_cast<float>(static_cast<double>(Draw()) /
                              static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    float r = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding must not leave the closed range.
    if (minInclusive <= maxInclusive)
        return r < minInclusive ? minInclusive : (r > maxInclusive ? maxInclusive : r);
    // Reversed bounds are interpolated without clamping.
    return r;
}

void Random::InitState(std::uint32_t seed) {
    SetSource(CreateSource(seed));
}

std::shared_ptr<RandomSource> Random::CreateSource(std::uint32_t seed) {
    return std::make_shared<Mersenne>(seed);
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    // A null source is ignored, so the present one stays in use.
    if (source)
        Runtime::Current().SetRandom(std::move(source));
}

}  // namespace engine
