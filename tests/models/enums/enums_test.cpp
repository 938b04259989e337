/*
 * Pins the numeric values, storage widths, flag behaviour and printed names of the shared enums.
 * Widths are checked while compiling, the rest when the tests run. The flag tests combine members
 * with the bit operators and query them through HasFlag and HasAnyFlag. Later tests fix members
 * that share one number, list expected values in a table, and check how ToString turns a value
 * into text. Renumbering or renaming a member covered here breaks a test even if the game code
 * still compiles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "models/enums/enums.h"

namespace {

using namespace ZOR::Mobile::Enumerators;

// Compares the exact underlying type, so signedness counts as well as size: an enum stored as
// std::int16_t doesn't pass for std::uint16_t.
template <typename E, typename U>
constexpr bool HasWidth = std::is_same_v<std::underlying_type_t<E>, U>;

// A wrong width stops the build instead of failing a test. Data laid out with these widths would
// shift if an enum grew or shrank, and a change of sign would alter how values such as -1 are
// stored.
static_assert(HasWidth<ActionEnums, std::uint8_t>);
static_assert(HasWidth<ActStateEnums, std::int32_t>);
static_assert(HasWidth<CrowType, std::int16_t>);
static_assert(HasWidth<CrowTypeEx, std::uint16_t>);
static_assert(HasWidth<MobControlEnum, std::int16_t>);
static_assert(HasWidth<GameLogicConstEnum, std::uint16_t>);
static_assert(HasWidth<CharacterClassEnum, std::int16_t>);
static_assert(HasWidth<SkillClassEnum, std::uint16_t>);
static_assert(HasWidth<SkillAttackTypeEnum, std::int32_t>);
static_assert(HasWidth<SkillCheckEnum, std::uint16_t>);
static_assert(HasWidth<ItemGenerateEnums, std::int16_t>);
static_assert(HasWidth<SGenItemEnums, std::int16_t>);
static_assert(HasWidth<ZOR::Mobile::GameModels::EMDIVISION, std::int32_t>);

TEST(SharedEnums, BitSetsTestSingleBits) {
    const ActStateEnums state = ActStateEnums::EM_ACT_WAITING | ActStateEnums::EM_ACT_DIE;
    EXPECT_TRUE(HasFlag(state, ActStateEnums::EM_ACT_WAITING));
    EXPECT_TRUE(HasFlag(state, ActStateEnums::EM_ACT_DIE));
    EXPECT_FALSE(HasFlag(state, ActStateEnums::EM_ACT_RUN));

    ActStateEnums cleared = state;
    // The complement has every bit set except the waiting one, so the AND clears that bit alone
    // and the die bit survives.
    cleared &= ~ActStateEnums::EM_ACT_WAITING;
    EXPECT_FALSE(HasFlag(cleared, ActStateEnums::EM_ACT_WAITING));
    EXPECT_TRUE(HasFlag(cleared, ActStateEnums::EM_ACT_DIE));

    // Bit 24 is 16777216, which doesn't fit in 16 bits. This member needs the 32-bit storage
    // asserted above.
    EXPECT_EQ(static_cast<std::int32_t>(ActStateEnums::EM_ACT_VEHICLE_BOOSTER), 1 << 24);
    EXPECT_TRUE(
        HasFlag(MobControlEnum::EMTARGET | MobControlEnum::EMPREORDER, MobControlEnum::EMPREORDER));
}

// Tests each listed bit against the combined member separately. The bit's name is streamed into
// the message, so a failure tells which one the mask lacks.
TEST(SharedEnums, AllMembersCoverEveryBit) {
    for (auto bit : {CrowTypeEx::CROW_EX_PC, CrowTypeEx::CROW_EX_NPC, CrowTypeEx::CROW_EX_MOB,
                     CrowTypeEx::CROW_EX_ITEM, CrowTypeEx::CROW_EX_MONEY, CrowTypeEx::CROW_EX_PET,
                     CrowTypeEx::CROW_EX_SUMMON, CrowTypeEx::CROW_EX_MATERIAL}) {
        EXPECT_TRUE(HasFlag(CrowTypeEx::CROW_EX_ALL, bit)) << ToString(bit);
    }
    for (auto bit : {DisorderEnum::DIS_NUMB, DisorderEnum::DIS_STUN, DisorderEnum::DIS_STONE,
                     DisorderEnum::DIS_BURN, DisorderEnum::DIS_FROZEN, DisorderEnum::DIS_MAD,
                     DisorderEnum::DIS_POISON, DisorderEnum::DIS_CURSE}) {
        EXPECT_TRUE(HasFlag(DisorderEnum::DIS_ALL, bit)) << ToString(bit);
    }
}

// A class mask is meant to be queried with HasFlag, not compared for equality: Brawler contains
// both the male and the female bit, so it equals neither of them.
TEST(SharedEnums, ClassMasksHoldBothGenders) {
    EXPECT_TRUE(HasFlag(CharacterClassEnum::Brawler, CharacterClassEnum::BrawlerMale));
    EXPECT_TRUE(HasFlag(CharacterClassEnum::Brawler, CharacterClassEnum::BrawlerFemale));
    EXPECT_FALSE(HasFlag(CharacterClassEnum::Brawler, CharacterClassEnum::SwordsmanMale));
    // None shares no bit with the mask, so even the looser question, whether at least one bit
    // matches, is answered with no.
    EXPECT_FALSE(HasAnyFlag(CharacterClassEnum::None, CharacterClassEnum::Brawler));
    // 260 is 256 + 4 and 520 is 512 + 8, so each of these masks has two bits set. The index enum
    // below holds plain numbers such as 8 and 3, which must not be mixed with the masks.
    EXPECT_EQ(static_cast<int>(CharacterClassEnum::Archer), 260);
    EXPECT_EQ(static_cast<int>(CharacterClassEnum::Shaman), 520);
    EXPECT_EQ(static_cast<int>(CharacterIndexEnum::ArcherMale), 8);
    EXPECT_EQ(static_cast<int>(CharacterIndexEnum::ShamanFemale), 3);
}

// Several names may stand for one number, so a stored value can't tell which name it was written
// with. Zero is a guard, a stay and a vehicle stay animation at once, and the context has to
// decide. A switch can't list two such names as separate cases, because duplicate case values
// don't compile.
TEST(SharedEnums, AliasesShareOneValue) {
    const auto stored = static_cast<AnimationMainTypeEnum>(0);
    EXPECT_EQ(stored, AnimationMainTypeEnum::AN_GUARD_N);
    EXPECT_EQ(stored, AnimationMainTypeEnum::AN_ABL_STAY);
    EXPECT_EQ(stored, AnimationMainTypeEnum::AN_VEHICLE_STAY);
    EXPECT_EQ(AnimationMainTypeEnum::AN_NONE, AnimationMainTypeEnum::AN_TYPE_SIZE);
    EXPECT_EQ(StateBlowEnum::EMBLOW_MULTI, StateBlowEnum::EMBLOW_BURN);
    EXPECT_EQ(ElementEnum::EMELEMENT_MAXNUM, ElementEnum::EMELEMENT_ARM);
    EXPECT_EQ(ItemSlotEnum::WearSimple, ItemSlotEnum::RightHand);
    EXPECT_EQ(SkillAttackTypeEnum::SKILLATT_NSIZE, SkillAttackTypeEnum::SKILLATT_NOCARE);
    EXPECT_EQ(ZOR::Mobile::GameModels::EMDIVISION::QUAD_DEFAULT_DIV,
              ZOR::Mobile::GameModels::EMDIVISION::QUAD_DIV_04);
}

// Values the server relies on, taken at the points where runs restart or skip.
TEST(SharedEnums, ValuesMatchTheServer) {
    // Casting to int lets members of unrelated enums sit in one table, whatever their underlying
    // types.
    struct Case {
        int actual;
        int expected;
    };
    const Case cases[] = {
        {static_cast<int>(AnimationMainTypeEnum::AN_SKILL_A), 9},
        {static_cast<int>(AnimationMainTypeEnum::AN_SKILL_B), 16},
        {static_cast<int>(AnimationMainTypeEnum::AN_SKILL_F), 26},
        {static_cast<int>(AnimationMainTypeEnum::AN_REARCAR_A), 33},
        {static_cast<int>(AnimationMainTypeEnum::AN_VEHICLE_ANIM_NONE), 16},
        {static_cast<int>(ActionStateEnums::AN_GESTURE), 10},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_BOW), 6},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_BROOM), 16},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_SHAPER_UMBRELLA), 29},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_VEHICLE_02_DEATH), 11},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_07), 7},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_99), 99},
        {static_cast<int>(AnimationSubTypeEnum::AN_SUB_00_SIZE), 100},
        {static_cast<int>(UserRoleEnum::Administrator), 10},
        {static_cast<int>(SkillClassEnum::EMSKILL_PET), 26},
        {static_cast<int>(SkillClassEnum::EMSKILL_EXTREME_01), 30},
        {static_cast<int>(SkillClassEnum::EMSKILL_TRICKER_04), 59},
        {static_cast<int>(SkillClassEnum::EMSKILL_PC_CLASSNUM), 6},
        {static_cast<int>(SkillSpecAddOnEnum::EMSPECA_STUN), 26},
        {static_cast<int>(SkillSpecAddOnEnum::EMSPECA_DEFENSE_SKILL_ACTIVE), 27},
        {static_cast<int>(SkillSpecAddOnEnum::EMSPECA_SKILLLINK), 59},
        {static_cast<int>(SkillImpactAddOnEnum::EIMPACTA_SIZE), 24},
        {static_cast<int>(SkillEMTypesEnum::FOR_TYPE_SIZE), 32},
        {static_cast<int>(SkillCheckEnum::EMSKILL_PROHIBIT), 13},
        {static_cast<int>(SkillCheckEnum::EMSKILL_UNKNOWN), 999},
        {static_cast<int>(SkillLearnCheckEnum::EMSKILL_LEARN_UNKNOWN), 999},
        {static_cast<int>(ItemSlotEnum::RightHand), 5},
        {static_cast<int>(ItemSlotEnum::Hold), 19},
        {static_cast<int>(SimpleSlotEnum::RightHand), 1},
        {static_cast<int>(ItemTypeEnum::Talisman), 17},
        {static_cast<int>(ItemTypeEnum::Arrow), 12},
        {static_cast<int>(ItemRandomOptionsEnums::SPRecovery), 32},
        {static_cast<int>(ItemConsumableTypeEnum::ITEM_DRUG_SIZE), 16},
        {static_cast<int>(SGenItemEnums::EMSPEC_NULL), -1},
        {static_cast<int>(ZOR::Mobile::GameModels::EMDIVISION::QUAD_DIV_10), 1024},
        {static_cast<int>(GameLogicConstEnum::MAX_LEVEL), 300},
    };
    // The index in the message counts from zero, so "case 3" is the fourth row, AN_REARCAR_A.
    // EXPECT carries on after a mismatch, so one run reports all rows that differ.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

TEST(SharedEnums, NamesAsDeclaredOrTheNumber) {
    // The enum has a fixed underlying type or range that admits 2, but no member is named for it,
    // so ToString falls back to the decimal number.
    EXPECT_EQ(ToString(static_cast<UserRoleEnum>(2)), "2");
    EXPECT_EQ(ToString(UserRoleEnum::Administrator), "Administrator");
    EXPECT_EQ(ToString(static_cast<ItemAttackType>(9)), "9");
    EXPECT_EQ(ToString(ItemAttackType::NoCare), "NoCare");
    EXPECT_EQ(ToString(WearPositionEnum::Handheld), "Handheld");
    // Names are compared letter for letter, including lower case here and the spelling of
    // Vitatality below. Text that was stored or matched by name depends on them staying as
    // declared.
    EXPECT_EQ(ToString(ItemTypeEnum::shield), "shield");
    EXPECT_EQ(ToString(SkillAttackTypeEnum::SKILLATT_RAILPORTALGUN), "SKILLATT_RAILPORTALGUN");
    EXPECT_EQ(ToString(CharacterClassEnum::ArcherFemale), "ArcherFemale");
    EXPECT_EQ(ToString(ItemRandomOptionsEnums::Vitatality), "Vitatality");
    EXPECT_EQ(ToString(SGenItemEnums::EMSPEC_NULL), "EMSPEC_NULL");
    // The fallback keeps the sign, since this enum is stored as a signed 16-bit number.
    EXPECT_EQ(ToString(static_cast<SGenItemEnums>(-7)), "-7");
    // 3 has two bits set. ToString doesn't split such a value into flag names but prints the
    // number.
    EXPECT_EQ(ToString(static_cast<ActStateEnums>(3)), "3");
    // A value with several names shows the member it was declared for first.
    EXPECT_EQ(ToString(StateBlowEnum::EMBLOW_MULTI), "EMBLOW_BURN");
    // NSIZE has the same number as NOCARE, so ToString can't know which was written and gives the
    // one name chosen for that value.
    EXPECT_EQ(ToString(SkillAttackTypeEnum::SKILLATT_NSIZE), "SKILLATT_NOCARE");
    EXPECT_EQ(ToString(AnimationMainTypeEnum::AN_TYPE_SIZE), "AN_NONE");
    EXPECT_EQ(ToString(AnimationSubTypeEnum::AN_SUB_42), "AN_SUB_42");
    EXPECT_EQ(EnumName(static_cast<ItemAttackType>(9)), "");
}

}  // namespace
