/*
 * Checks that drawn numbers keep to their range, that a seed fixes the sequence, and that an
 * injected source decides the values. Random is used through static calls, so each test seeds it
 * or replaces its source before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Random;

// Hands out the given numbers in turn and starts again at the end; the modulo needs a list that
// isn't empty.
class FixedSource : public engine::RandomSource {
public:
    explicit FixedSource(std::vector<std::uint32_t> v) : values(std::move(v)) {}
    std::uint32_t Next() override { return values[i++ % values.size()]; }
    std::vector<std::uint32_t> values;
    std::size_t i = 0;
};

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::testing::Stepper stepper;
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // With nothing between the bounds, the first argument comes back.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, TheSameSeedRepeatsAndASourceCanBeInjected) {
    engine::testing::Stepper stepper;
    Random::InitState(42);
    std::vector<int> a, b;
    for (int i = 0; i < 20; ++i)
        a.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i)
        b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
    Random::SetSource(std::make_shared<FixedSource>(std::vector<std::uint32_t>{0, 0xFFFFFFFFu}));
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Random::Range(0.0f, 2.0f), 2.0f);  // the upper bound is reachable
    // The two float draws used both numbers, so the index wraps (2 % 2 = 0) and this draw gets 0,
    // the lower bound.
    EXPECT_EQ(Random::Range(10, 13), 10);
}

}  // namespace
