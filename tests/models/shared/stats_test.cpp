/*
 * Pins the number rules of the six-field stat blocks, one with 16-bit integer fields and one with
 * float fields. Integer results wrap to their low 16 bits instead of stopping at a bound, and
 * fractions are cut toward zero when floats enter an integer block. The last test chains both
 * types as a level calculation does, so a change in where the cut happens shows up there too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "models/shared/char_stats.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using ZOR::Mobile::Enumerators::CharStatsEnum;

TEST(CharStats, ArithmeticKeepsLow16Bits) {
    EXPECT_EQ(CharStats(1, 2, 3, 4, 5, 6) + 10, CharStats(11, 12, 13, 14, 15, 16));
    EXPECT_EQ(CharStats(65535, 0, 0, 0, 0, 0) + CharStats(1, 0, 0, 0, 0, 0), CharStats());
    // The number goes into all six fields: 0 - 6 wraps to 65530 and 5 - 6 to 65535.
    EXPECT_EQ(CharStats(0, 5, 0, 0, 0, 0) + (-6),
              CharStats(65530, 65535, 65530, 65530, 65530, 65530));
    EXPECT_EQ(CharStats(10, 10, 10, 10, 10, 10) * 0.25f, CharStats(2, 2, 2, 2, 2, 2));
    EXPECT_EQ(CharStats(3, 0, 0, 0, 0, 0) * 0.5f, CharStats(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(CharStats(1000, 1, 0, 0, 0, 0) * 100, CharStats(100000 & 0xFFFF, 100, 0, 0, 0, 0));
    EXPECT_EQ(CharStats(2, 0, 0, 0, 0, 0) * -1, CharStats(65534, 0, 0, 0, 0, 0));
    // 70000 wraps; an out-of-range float product clamps before the cut.
    EXPECT_EQ(CharStats(7000, 0, 0, 0, 0, 0) * 10.0f, CharStats(70000 & 0xFFFF, 0, 0, 0, 0, 0));
    // The low 16 bits of a clamp such as 0x7FFFFFFF are 0xFFFF. The zero fields stay 0 because
    // zero times infinity is NaN, and NaN becomes 0.
    EXPECT_EQ(CharStats(1, 1, 0, 0, 0, 0) * std::numeric_limits<float>::infinity(),
              CharStats(0xFFFF, 0xFFFF, 0, 0, 0, 0));
    EXPECT_EQ(CharStats(1, 0, 0, 0, 0, 0) * std::numeric_limits<float>::quiet_NaN(), CharStats());
}

TEST(CharStats, AddingFloatStatsCutsTowardZero) {
    // Each float is cut before it is added: -0.5 becomes 0 and leaves 5, whereas cutting the sum
    // 4.5 would give 4.
    EXPECT_EQ(CharStats(5, 5, 5, 5, 5, 5) + CharFloatStats(1.9f, -0.5f, 0, 0, 0, 2.99f),
              CharStats(6, 5, 5, 5, 5, 7));
    EXPECT_EQ(CharStats(5, 0, 0, 0, 0, 0) + CharFloatStats(-6.5f, 0, 0, 0, 0, 0),
              CharStats(65535, 0, 0, 0, 0, 0));
}

TEST(CharStats, RequirementAndQueries) {
    const CharStats have(10, 10, 10, 10, 10, 10);
    const CharStats need(12, 0, 0, 0, 0, 0);
    EXPECT_FALSE(have.CHECK_REQ(need, 0));
    // The second argument is slack on the requirement: 10 + 2 reaches 12.
    EXPECT_TRUE(have.CHECK_REQ(need, 2));
    // 65535 plus the largest int does not fit in 32 bits, so the comparison must not wrap to a
    // negative number.
    EXPECT_TRUE(CharStats(65535, 0, 0, 0, 0, 0)
                    .CHECK_REQ(CharStats(65535, 0, 0, 0, 0, 0), std::numeric_limits<int>::max()));
    EXPECT_FALSE(have.CHECK_REQ(CharStats(0, 0, 0, 0, 0, 11), 0));

    const CharStats big(65535, 65535, 65535, 65535, 65535, 65535);
    EXPECT_EQ(big.GetTotal(), 6 * 65535);
    EXPECT_EQ(CharStats(1, 2, 3, 4, 5, 6).GET(CharStatsEnum::EMSTA), 6);
    EXPECT_EQ(CharStats(1, 2, 3, 4, 5, 6).GET(CharStatsEnum::EMPOW), 1);
    EXPECT_FALSE(CharStats(0, 0, 0, 1, 0, 0).IsZERO());
    EXPECT_TRUE(CharStats().IsZERO());

    CharStats copy = have.Clone();
    copy.RESET();
    EXPECT_TRUE(copy.IsZERO());
    EXPECT_EQ(have, CharStats(10, 10, 10, 10, 10, 10));
}

// The same bad index is treated differently by the two types: the integer block throws, the float
// block returns 0.
TEST(CharStats, GetOutsideTheSixStats) {
    try {
        (void)CharStats().GET(static_cast<CharStatsEnum>(6));
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid CharStatsEnum value");
    }
    EXPECT_EQ(CharFloatStats(1, 2, 3, 4, 5, 6).GET(static_cast<CharStatsEnum>(6)), 0.0f);
    EXPECT_EQ(CharFloatStats(1, 2, 3, 4, 5, 6).GET(CharStatsEnum::EMINT), 5.0f);
}

TEST(CharFloatStats, Arithmetic) {
    // Adding an integer drops the fraction, 1.5 + 1 giving 2, and does so even when adding 0.
    // Multiplying by 0.5 keeps it.
    EXPECT_EQ(CharFloatStats(1.5f, 2.5f, 0, 0, 0, 0) + 1, CharFloatStats(2, 3, 1, 1, 1, 1));
    EXPECT_EQ(CharFloatStats(1.5f, 2.5f, 0, 0, 0, 0) * 2, CharFloatStats(3, 5, 0, 0, 0, 0));
    EXPECT_EQ(CharFloatStats(1.5f, 2.5f, 0, 0, 0, 0) * 0.5f,
              CharFloatStats(0.75f, 1.25f, 0, 0, 0, 0));
    EXPECT_EQ(CharFloatStats(-1.5f, 0, 0, 0, 0, 0) + 0, CharFloatStats(-1, 0, 0, 0, 0, 0));
}

// The class-constant sequence: growth x (level - 1), cut, added to the starting block.
TEST(CharStats, ClassGrowthSequence) {
    const CharFloatStats growth(1.5f, 0.7f, 0.2f, 1.0f, 0.0f, 2.25f);
    const CharStats begin(10, 8, 6, 4, 2, 0);
    // The products are 13.5, 6.3, 1.8, 9, 0 and 20.25, cut to 13, 6, 1, 9, 0 and 20 before they
    // join the starting block. The first field is thus 10 + 13 = 23.
    const CharStats atLevel10 = begin + growth * 9;
    EXPECT_EQ(atLevel10, CharStats(23, 14, 7, 13, 2, 20));
    EXPECT_EQ(atLevel10 + CharStats(1, 1, 1, 1, 1, 1), CharStats(24, 15, 8, 14, 3, 21));
}

}  // namespace
