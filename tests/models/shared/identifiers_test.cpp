/*
 * Checks small value types by building each with known numbers, applying one operation and
 * comparing single fields or the whole value. The edge rules differ by type: gauge pairs stop at
 * their bounds, resistance sums throw once a field leaves 0 to 255, and an identifier with 65535
 * in a half counts as invalid. The target tests cover equality, which looks at kind and id alone,
 * and a snapshot that outlives changes to its source. What the tests share is the constant null
 * identifier, which one of them guards against being changed through a copy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "models/shared/pa_data.h"
#include "models/shared/paf_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::ElementEnum;

// A default identifier holds 65535 in both halves. Two such empties compare equal although neither
// is valid.
TEST(SNativeID, EmptyIdentifier) {
    SNativeID id;
    EXPECT_TRUE(id.IsEqual(SNativeID::ID_Null));
    EXPECT_TRUE(SNativeID().IsEqual(SNativeID()));
    EXPECT_FALSE(id.IsValidNativeID());
    EXPECT_EQ(id.ToString(), "65535/65535");
}

// Zero is an ordinary value, so 0/0 is valid, while 65535 in just one half makes the whole
// identifier invalid. The one-argument constructor sets SubId to 0, which makes SNativeID(5) valid
// at once.
TEST(SNativeID, ValidityNeedsBothHalves) {
    EXPECT_TRUE(SNativeID(0, 0).IsValidNativeID());
    EXPECT_FALSE(SNativeID(7, 0xFFFF).IsValidNativeID());
    EXPECT_FALSE(SNativeID(0xFFFF, 7).IsValidNativeID());
    const SNativeID one(5);
    EXPECT_EQ(one.MainId, 5);
    EXPECT_EQ(one.SubId, 0);
    EXPECT_TRUE(one.IsValidNativeID());
    EXPECT_EQ(SNativeID(12, 3).ToString(), "12/3");
    EXPECT_TRUE(SNativeID(12, 3).IsNotEqual(SNativeID(12, 4)));
    EXPECT_FALSE(SNativeID(12, 3).IsNotEqual(SNativeID(12, 3)));
}

TEST(SNativeID, CopiesChangeIndependently) {
    // If this were an alias of the shared null instead of a copy, the steps below would leave the
    // null at 65535/9 and upset later comparisons with it.
    SNativeID taken = SNativeID::ID_Null;
    taken.MainId = 4;
    taken.Reset();
    taken.SubId = 9;
    EXPECT_EQ(SNativeID::ID_Null, SNativeID(0xFFFF, 0xFFFF));

    SNativeID a(3, 7);
    SNativeID b = a;
    b.Reset();
    EXPECT_EQ(a, SNativeID(3, 7));
    EXPECT_EQ(b, SNativeID::ID_Null);
}

// Min is the current amount and Max its ceiling. The operation is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct PADataCase {
    const char* name;
    PAData start;
    void (*op)(PAData&);
    PAData expected;
};

TEST(PAData, GaugeOperations) {
    // Percentages are taken of Max, not of the current amount: 50 percent of 100 added to 40 gives
    // 90, and 50 x 99 / 100 drops the half to give 49. VarParam moves both numbers and holds each
    // within 1 to 65535, so {5, 8} less 10 becomes {1, 1}. Increase must compare with Max before
    // storing, because 65000 + 1000 cut to 16 bits would come out as 464.
    const PADataCase cases[] = {
        {"decrease floors", {40, 100}, [](PAData& p) { p.Decrease(50); }, {0, 100}},
        {"decrease", {40, 100}, [](PAData& p) { p.Decrease(15); }, {25, 100}},
        {"increase amount", {40, 100}, [](PAData& p) { p.Increase(10, false); }, {50, 100}},
        {"increase percent", {40, 100}, [](PAData& p) { p.Increase(50, true); }, {90, 100}},
        {"increase percent caps", {80, 100}, [](PAData& p) { p.Increase(30, true); }, {100, 100}},
        {"increase no wrap",
         {65000, 65500},
         [](PAData& p) { p.Increase(1000, false); },
         {65500, 65500}},
        // value x Max exceeds a signed 32-bit number.
        {"increase percent large",
         {0, 65535},
         [](PAData& p) { p.Increase(65535, true); },
         {65535, 65535}},
        {"increase percent drops remainder",
         {0, 99},
         [](PAData& p) { p.Increase(50, true); },
         {49, 99}},
        {"varparam floors at one", {5, 8}, [](PAData& p) { p.VarParam(-10); }, {1, 1}},
        {"varparam", {5, 8}, [](PAData& p) { p.VarParam(3); }, {8, 11}},
        {"varparam saturates", {65000, 65530}, [](PAData& p) { p.VarParam(100); }, {65100, 65535}},
        {"limit", {120, 100}, [](PAData& p) { p.Limit(); }, {100, 100}},
        {"limit keeps", {80, 100}, [](PAData& p) { p.Limit(); }, {80, 100}},
        {"check minimum", {3, 100}, [](PAData& p) { p.CheckMinimum(10); }, {10, 100}},
        {"check minimum keeps", {30, 100}, [](PAData& p) { p.CheckMinimum(10); }, {30, 100}},
        {"to full", {30, 100}, [](PAData& p) { p.ToFull(); }, {100, 100}},
        {"reset", {30, 100}, [](PAData& p) { p.Reset(); }, {0, 0}},
    };
    for (const auto& c : cases) {
        PAData p = c.start;
        c.op(p);
        EXPECT_EQ(p, c.expected) << c.name << ": got (" << p.Min << ", " << p.Max << ")";
    }
}

// Variation returns the distance really moved, without a sign: 30 less 50 stops at 0 and reports
// 30, while 30 plus 200 stops at 100 and reports 70.
TEST(PAData, VariationClampsAndReportsTheMove) {
    PAData down(30, 100);
    EXPECT_EQ(down.Variation(-50), 30);
    EXPECT_EQ(down.Min, 0);

    PAData up(30, 100);
    EXPECT_EQ(up.Variation(200), 70);
    EXPECT_EQ(up.Min, 100);

    PAData extreme(30, 100);
    // The smallest 32-bit integer has no positive counterpart, so negating the argument in 32 bits
    // would overflow here.
    EXPECT_EQ(extreme.Variation(std::numeric_limits<std::int32_t>::min()), 30);
    EXPECT_EQ(extreme.Min, 0);
}

TEST(PAFData, ExperiencePair) {
    PAFData a(10, 100);
    a.Decrease(25);
    EXPECT_EQ(a.Min, 0);

    PAFData b(10, 100);
    // A negative amount adds: 10 less -5 is 15.
    b.Decrease(-5);
    EXPECT_EQ(b.Min, 15);

    // The comparison is strict, so a value exactly at its maximum is not yet over.
    EXPECT_FALSE(PAFData(100, 100).IsOver());
    EXPECT_TRUE(PAFData(101, 100).IsOver());

    PAFData c(120, 100);
    c.Limit();
    EXPECT_EQ(c.Min, 100);
    // CheckMinimum pays no heed to Max and lifts Min to 200 over a ceiling of 100. Calling Limit
    // after it instead of before would give 100.
    c.CheckMinimum(200);
    EXPECT_EQ(c.Min, 200);

    // Adding 10 to one below the 64-bit maximum has to stop at the maximum. Max is 0 here, which
    // also shows that Decrease does not cap the result at Max.
    PAFData top(std::numeric_limits<std::int64_t>::max() - 1, 0);
    top.Decrease(-10);
    EXPECT_EQ(top.Min, std::numeric_limits<std::int64_t>::max());
}

TEST(Resistance, ConstructorOrderDiffersFromStorage) {
    // Five different values make a field filled from the wrong argument show up.
    const Resistance r(1, 2, 3, 4, 5);
    EXPECT_EQ(r.Fire, 1);
    EXPECT_EQ(r.Ice, 2);
    EXPECT_EQ(r.Electric, 3);
    EXPECT_EQ(r.Poison, 4);
    EXPECT_EQ(r.Wind, 5);

    struct Case {
        std::uint8_t element;
        std::int16_t expected;
    };
    // Element 0 reads Wind, 1 to 4 read Fire, Ice, Electric and Poison, and 5 to 8 go through the
    // same four again. Values from 9 up give 0 instead of an error.
    const Case cases[] = {{0, 5}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 1},
                          {6, 2}, {7, 3}, {8, 4}, {9, 0}, {10, 0}, {200, 0}};
    for (const auto& c : cases) {
        // The cast to int in the message matters, since a stream prints an 8-bit integer as a
        // character.
        EXPECT_EQ(r.GetElement(static_cast<ElementEnum>(c.element)), c.expected)
            << "element " << int(c.element);
    }
    EXPECT_EQ(r.GetElement(ElementEnum::EMELEMENT_STONE), r.Fire);
    EXPECT_EQ(r.GetElement(ElementEnum::EMELEMENT_CURSE), r.Poison);
}

TEST(Resistance, SumsStayWithinByteRange) {
    Resistance fire;
    fire.Fire = 200;
    Resistance more;
    more.Fire = 55;
    // 200 + 55 lands exactly on 255, the largest sum a field accepts; one more throws.
    const Resistance full = fire + more;
    EXPECT_EQ(full, Resistance(255, 0, 0, 0, 0));
    EXPECT_THROW(full + Resistance(1, 0, 0, 0, 0), std::overflow_error);
    EXPECT_THROW(full + 1, std::overflow_error);

    Resistance high;
    high.Fire = 250;
    EXPECT_THROW(high + 10, std::overflow_error);
    // The number is added to each field, so the single zero is enough to throw: 0 - 1 is below the
    // range.
    EXPECT_THROW(Resistance(5, 5, 5, 5, 0) + (-1), std::overflow_error);
    EXPECT_EQ(Resistance(5, 5, 5, 5, 5) + (-5), Resistance());
    // The throwing sums above left their operand as it was.
    EXPECT_EQ(high.Fire, 250);

    // That this sum throws is settled above; this block pins the exact message text.
    try {
        (void)(high + 10);
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Arithmetic operation resulted in an overflow.");
    }

    Resistance r(1, 2, 3, 4, 5);
    r.LIMIT();
    EXPECT_EQ(r, Resistance(1, 2, 3, 4, 5));
    r.RESET();
    EXPECT_EQ(r, Resistance());
}

TEST(TargetInfo, DefaultsResetAndEquality) {
    TargetInfo t;
    EXPECT_EQ(t.CrowType, CrowType::CROWMOB);
    EXPECT_EQ(t.Id, 0xFFFF);
    // The default range is the largest finite float, so a fresh target sets no practical limit on
    // distance.
    EXPECT_EQ(t.Range, 3.4028235e38f);

    const TargetInfo withPosition(CrowType::CROWPC, 4, engine::Vector3(1, 2, 3));
    EXPECT_EQ(withPosition.Position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(withPosition.MyPosition, engine::Vector3());
    EXPECT_EQ(withPosition.Range, std::numeric_limits<float>::max());

    t = withPosition;
    t.Range = 5;
    // Reset differs from a new object in one field: Range becomes 0, not the largest float.
    t.Reset();
    EXPECT_EQ(t.CrowType, CrowType::CROWMOB);
    EXPECT_EQ(t.Id, 0xFFFF);
    EXPECT_EQ(t.Position, engine::Vector3());
    EXPECT_EQ(t.Range, 0.0f);

    TargetInfo a(CrowType::CROWNPC, 7, engine::Vector3(1, 0, 0));
    TargetInfo b(CrowType::CROWNPC, 7, engine::Vector3(9, 9, 9));
    // Position and range now both differ, yet the two stay equal because kind and id match.
    b.Range = 2;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsNotEqual(b));
    EXPECT_TRUE(a.IsNotEqual(TargetInfo(CrowType::CROWMOB, 7)));
    EXPECT_TRUE(a.IsNotEqual(TargetInfo(CrowType::CROWNPC, 8)));
}

TEST(TargetInfoID, SnapshotCopiesEveryField) {
    TargetInfo t(CrowType::CROWPC, 12, engine::Vector3(1, 2, 3));
    t.MyPosition = engine::Vector3(4, 5, 6);
    t.Range = 7.5f;
    TargetInfoID id;
    id.Set(t);
    EXPECT_EQ(id.GetCrow(), CrowType::CROWPC);
    EXPECT_EQ(id.GetId(), 12);
    EXPECT_EQ(id.TarRange(), 7.5f);
    EXPECT_EQ(id.GetTarPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(id.GetMyPosition(), engine::Vector3(4, 5, 6));
    // Clearing the source afterwards shows that Set took a copy of the id and keeps no link to the
    // target.
    t.Reset();
    EXPECT_EQ(id.GetId(), 12);
}

}  // namespace
