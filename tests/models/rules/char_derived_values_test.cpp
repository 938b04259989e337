#include <gtest/gtest.h>

#include "tests/models/rules/rules_fixture.h"

namespace rules_test {
namespace {

const SNativeID kHelmet(1, 1);
const SNativeID kChest(1, 2);
const SNativeID kGaunt(2, 1);
const SNativeID kSword(2, 2);
const SNativeID kBow(2, 3);
const SNativeID kSpear(2, 4);
const SNativeID kArrow(3, 1);
const SNativeID kTalisman(3, 2);
const SNativeID kVigour(10, 1);     // passive for everyone
const SNativeID kSwordMind(10, 2);  // passive that needs a sword in the right hand
const SNativeID kStrike(20, 1);     // an active skill: no bonus

struct Expected {
    CharacterClassEnum cls;
    SNativeID right;
    SNativeID left;
    CharacterIndexEnum index;
    CharacterIndex2Enum index2;
    CharStats stats;
    std::uint16_t ap, dp, pa, sa, ma;
    std::uint16_t maxHP, maxMP, maxSP;
    std::int32_t hit, avoid, defenseBody, defense;
    std::uint16_t damage, physicsLow, physicsHigh;
    std::int32_t attackRange;
    ItemAttackType attackType;
    AnimationSubTypeEnum aniSub;
    std::int32_t acceptTP, disSP;
};

// Level 10, so g = 9; own stats (5, 3, 2, 4, 1, 6); helmet (defence 5, avoid 1) and chest
// (defence 8, hit 2) on every character; Vigour adds hP 150 (150.7 cut), hit 3 (3.9 cut),
// HP regeneration 0.005 and an HP rate of 0.1.
//
// Brawler, worked through: stats = Begin + int(LevelUp * 9) + own
//   = (12,10,5,8,4,9) + (13,10,4,7,2,9) + (5,3,2,4,1,6) = (30,23,11,19,7,24)
//   AP = int(1 * (5 + 1.5*9)) = int(18.5) = 18;  DP = int(3 + 0.7*9) = int(9.3) = 9
//   PA = int(1.5*30 + 0.5*19) + int(4 + 1.1*9) = 54 + 13 = 67
//   SA = int(2 + 0.3*9) + int(0.5*30 + 0.8*19) = 4 + 30 = 34
//   MA = int(0.2*19 + 1.0*11 + 0.5*7) = int(18.3) = 18
//   max HP = int(1.1 * int(3*23 + 0 + 150)) = int(1.1 * 219) = 240; MP = int(1.5*11) = 16;
//   SP = 2*24 = 48
//   Hit = int(100 * int(1.2*19 + 2 + 3) * 0.01) = 27; Avoid = int(100 * int(0.8*19 + 1) * 0.01) =
//   16 DefenseBody = int(0.5*19 + 9) = 18; Defense = 18 + 13 = 31 Damage = 18; DamagePhysics = (18
//   + 10, 18 + 14) + PA = (95, 99) AcceptTP: the gaunt wants Pow 33 and level 12: 3 + 2 = 5;
//   SumDisSP = 5 + 1 (gaunt SP)
// The others follow the same lines with their own constants; the archer's arrows count (bow in
// hand) and its physical range grows by SA; the swordsman's talisman does not count (no spear),
// and Sword Mind adds damage 7 (7.5 cut) and defence 4 (4.2 cut); the shaman's talisman counts.
const Expected kTable[] = {
    {CharacterClassEnum::BrawlerMale,
     kGaunt,
     SNativeID(),
     CharacterIndexEnum::BrawlerMale,
     CharacterIndex2Enum::Brawler,
     CharStats(30, 23, 11, 19, 7, 24),
     18,
     9,
     67,
     34,
     18,
     240,
     16,
     48,
     27,
     16,
     18,
     31,
     18,
     95,
     99,
     3,
     ItemAttackType::Gaunt,
     AnimationSubTypeEnum::AN_SUB_GAUNT,
     5,
     6},
    // stats (14,12,4,7,3,10) + (16,12,2,6,1,10) + own; AP int(1.1*(6+14.4)) = int(22.44) = 22;
    // DP int(1.2*(4+8.1)) = int(14.52) = 14; max HP int(1.1*int(3.5*27 + 150)) = int(268.4)
    {CharacterClassEnum::SwordsmanFemale,
     kSword,
     kTalisman,
     CharacterIndexEnum::SwordsmanFemale,
     CharacterIndex2Enum::Swordsman,
     CharStats(35, 27, 8, 17, 5, 26),
     22,
     14,
     82,
     28,
     10,
     268,
     9,
     65,
     26,
     16,
     24,
     41,
     29,
     123,
     129,
     4,
     ItemAttackType::Sword,
     AnimationSubTypeEnum::AN_SUB_ONEHSWORD,
     0,
     4},
    // Hit int(1.5*33 + 2 + 3) = 54; DamagePhysics (14 + 9 + 2, 14 + 15 + 3) + SA 86
    {CharacterClassEnum::ArcherFemale,
     kBow,
     kArrow,
     CharacterIndexEnum::ArcherFemale,
     CharacterIndex2Enum::Archer,
     CharStats(19, 15, 12, 33, 9, 22),
     14,
     7,
     39,
     86,
     24,
     205,
     16,
     48,
     54,
     37,
     20,
     33,
     14,
     111,
     118,
     15,
     ItemAttackType::Bow,
     AnimationSubTypeEnum::AN_SUB_BOW,
     0,
     3},
    // MA int(0.4*14 + 1.8*30 + 1.7*26) = int(103.8) = 103; DamagePhysics (10+8+4, 10+11+6) + 15
    {CharacterClassEnum::ShamanMale,
     kSpear,
     kTalisman,
     CharacterIndexEnum::ShamanMale,
     CharacterIndex2Enum::Shaman,
     CharStats(14, 13, 30, 14, 26, 19),
     10,
     5,
     15,
     14,
     103,
     195,
     78,
     34,
     19,
     15,
     9,
     22,
     10,
     37,
     42,
     5,
     ItemAttackType::Spear,
     AnimationSubTypeEnum::AN_SUB_SPEAR,
     0,
     3},
};

void AddDefinitions(TestEngine& engine) {
    engine.AddItem(kHelmet, ItemTypeEnum::Helmet).defense = 5;
    engine.items.at({1, 1}).avoidRate = 1;
    ItemObject& chest = engine.AddItem(kChest, ItemTypeEnum::Chest);
    chest.defense = 8;
    chest.hitRate = 2;

    ItemObject& gaunt = engine.AddItem(kGaunt, ItemTypeEnum::Gaunt, ItemAttackType::Gaunt);
    gaunt.damage = PAData(10, 14);
    gaunt.attackRange = 3;
    gaunt.requiredSP = 1;
    gaunt.requiredStats = CharStats(33, 0, 0, 0, 0, 0);
    gaunt.requiredLevel = PAData(12, 0);
    ItemObject& sword = engine.AddItem(kSword, ItemTypeEnum::Sword, ItemAttackType::Sword);
    sword.damage = PAData(12, 18);
    sword.attackRange = 4;
    sword.requiredSP = 2;
    sword.hitRate = 3;
    ItemObject& bow = engine.AddItem(kBow, ItemTypeEnum::Bow, ItemAttackType::Bow);
    bow.damage = PAData(9, 15);
    bow.attackRange = 15;
    bow.requiredSP = 3;
    ItemObject& spear = engine.AddItem(kSpear, ItemTypeEnum::Spear, ItemAttackType::Spear);
    spear.damage = PAData(8, 11);
    spear.attackRange = 5;
    spear.requiredSP = 1;
    engine.AddItem(kArrow, ItemTypeEnum::Arrow).damage = PAData(2, 3);
    ItemObject& talisman = engine.AddItem(kTalisman, ItemTypeEnum::Talisman);
    talisman.damage = PAData(4, 6);
    talisman.requiredSP = 2;

    SkillBase& vigour = engine.AddSkill(kVigour, SkillRoleEnum::PASSIVE);
    SkillApply& apply = vigour.skillApplySettings;
    apply.basicType = SkillEMTypesEnum::EMFOR_HP;
    apply.dataLevel[1].basicVar = 150.7f;
    apply.impacts[0].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_HITRATE;
    apply.impacts[0].addOnVar[1] = 3.9f;
    apply.impacts[1].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_VARHP;
    apply.impacts[1].addOnVar[1] = 0.005f;
    apply.impacts[2].impactAddOnEnum = SkillImpactAddOnEnum::EMIMPACTA_HP_RATE;
    apply.impacts[2].addOnVar[1] = 0.1f;
    apply.specs[0].specAddOnEnum = SkillSpecAddOnEnum::EMSPECA_CHANGE_ATTACK_RANGE;
    apply.specs[0].spec[1].var1 = 1.5f;

    SkillBase& swordMind = engine.AddSkill(kSwordMind, SkillRoleEnum::PASSIVE);
    swordMind.useRightItem = SkillAttackTypeEnum::SKILLATT_SWORD;
    swordMind.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_VARDAMAGE;
    swordMind.skillApplySettings.dataLevel[0].basicVar = 7.5f;
    swordMind.skillApplySettings.impacts[0].impactAddOnEnum =
        SkillImpactAddOnEnum::EMIMPACTA_DEFENSE;
    swordMind.skillApplySettings.impacts[0].addOnVar[0] = 4.2f;

    SkillBase& strike = engine.AddSkill(kStrike);
    strike.skillApplySettings.basicType = SkillEMTypesEnum::EMFOR_VARDAMAGE;
    strike.skillApplySettings.dataLevel[0].basicVar = 500.0f;
}

class DerivedValues : public ::testing::TestWithParam<Expected> {};

TEST_P(DerivedValues, FollowFromClassEquipmentAndPassives) {
    const Expected& want = GetParam();
    TestEngine engine;
    engine.constants = MakeConstants();
    AddDefinitions(engine);
    engine.ResetData();
    engine.CharData = MakeCharacter(want.cls);
    engine.Equip(SimpleSlotEnum::HeadGear, kHelmet);
    engine.Equip(SimpleSlotEnum::Upper, kChest);
    engine.Equip(SimpleSlotEnum::RightHand, want.right);
    if (want.left.IsValidNativeID())
        engine.Equip(SimpleSlotEnum::LeftHand, want.left);
    engine.Learn(kVigour, 1);
    engine.Learn(kSwordMind, 0);
    engine.Learn(kStrike, 0);
    engine.Initialize(engine.CharData);

    const CharData& data = *engine.CharData;
    EXPECT_TRUE(engine.IsInitialized);
    EXPECT_EQ(engine.CharacterIndex, want.index);
    EXPECT_EQ(engine.CharacterIndex2, want.index2);
    EXPECT_EQ(engine.SumStats, want.stats);
    EXPECT_EQ(engine.SumAP, want.ap);
    EXPECT_EQ(engine.SumDP, want.dp);
    EXPECT_EQ(data.PA(), want.pa);
    EXPECT_EQ(data.SA(), want.sa);
    EXPECT_EQ(data.MA(), want.ma);
    EXPECT_EQ(engine.SumPA, want.pa);
    EXPECT_EQ(engine.SumSA, want.sa);
    EXPECT_EQ(engine.SumMA, want.ma);
    EXPECT_EQ(data.SHP, PAData(want.maxHP, want.maxHP));  // a new character starts full
    EXPECT_EQ(data.SMP, PAData(want.maxMP, want.maxMP));
    EXPECT_EQ(data.SSP, PAData(want.maxSP, want.maxSP));
    EXPECT_EQ(engine.Hit, want.hit);
    EXPECT_EQ(engine.Avoid, want.avoid);
    EXPECT_EQ(engine.DefenseBody, want.defenseBody);
    EXPECT_EQ(engine.Defense, want.defense);
    EXPECT_EQ(engine.DefenseSkill, want.defense);
    EXPECT_EQ(engine.Damage, PAData(want.damage, want.damage));
    EXPECT_EQ(engine.DamagePhysics, PAData(want.physicsLow, want.physicsHigh));
    EXPECT_FLOAT_EQ(engine.IncreaseRateHP, 0.025f);
    EXPECT_FLOAT_EQ(engine.IncreaseRateMP, 0.01f);
    EXPECT_FLOAT_EQ(engine.IncreaseRateSP, 0.05f);
    EXPECT_EQ(engine.AttackRange, want.attackRange);
    EXPECT_EQ(engine.ItemAttType, want.attackType);
    EXPECT_EQ(engine.AniSubType, want.aniSub);
    EXPECT_EQ(engine.AcceptTP, want.acceptTP);
    EXPECT_EQ(engine.SumDisSP, want.disSP);
    EXPECT_FLOAT_EQ(engine.SumPassive.sumSkillAttackRange, 1.5f);
    // Level 10 needs the table's entry 10; the 500 held stays below it.
    EXPECT_EQ(data.SExperience, PAFData(500, 11000));

    // One step carries the sums into the per-step values; at full gauges nothing regenerates.
    engine.UpdateData(1.0f / 30.0f, 1.0f, true);
    EXPECT_EQ(engine.SumHit, want.hit);
    EXPECT_EQ(engine.SumAvoid, want.avoid);
    EXPECT_EQ(engine.GETDEFENSE(), want.defense);
    EXPECT_EQ(engine.GETATTACKRANGE(), want.attackRange);
    EXPECT_EQ(engine.GETFORCE_LOW(), want.physicsLow);
    EXPECT_EQ(engine.GETFORCE_HIGH(), want.physicsHigh);
    EXPECT_EQ(engine.GETMAXHP(), want.maxHP);
    EXPECT_EQ(engine.GETHP(), want.maxHP);
}

INSTANTIATE_TEST_SUITE_P(EachClass, DerivedValues, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return ToString(info.param.cls); });

TEST(DerivedValuesEdges, NoRightHandMeansBareHandsAtShortRange) {
    TestEngine engine;
    Bind(engine, CharacterClassEnum::BrawlerMale);
    EXPECT_EQ(engine.ItemAttType, ItemAttackType::Nothing);
    EXPECT_EQ(engine.AttackRange, 2);
    EXPECT_EQ(engine.AniSubType, AnimationSubTypeEnum::AN_SUB_NONE);
}

TEST(DerivedValuesEdges, RightHandWithoutDefinitionKeepsTheLastWeapon) {
    TestEngine engine;
    engine.constants = MakeConstants();
    AddDefinitions(engine);
    engine.ResetData();
    engine.CharData = MakeCharacter(CharacterClassEnum::ArcherFemale);
    engine.Equip(SimpleSlotEnum::RightHand, kBow);
    engine.Initialize(engine.CharData);
    ASSERT_EQ(engine.ItemAttType, ItemAttackType::Bow);

    // An identifier the table does not know: the sum leaves type and range as they were, and
    // set-up then falls back to the short range for want of a definition.
    engine.Equip(SimpleSlotEnum::RightHand, SNativeID(99, 99));
    engine.SumAddition(1.0f);
    EXPECT_EQ(engine.ItemAttType, ItemAttackType::Bow);
    EXPECT_EQ(engine.AttackRange, 15);
    engine.InitializeData(false, false, 1.0f, true);
    EXPECT_EQ(engine.AttackRange, 2);
}

TEST(DerivedValuesEdges, HitWithRatePercentage) {
    // Hit_Dex 1, Dex 50, item hit 10, passive 0, RateHitPer 20: int(120 * 60 * 0.01) = 72.
    EXPECT_EQ(TestEngine::RateValue(20.0f, 1.0f, 50.0f, 10, 0), 72);
    // Truncation happens inside as well as outside: int(0.8 * 19 + 1) = 16, then 16.
    EXPECT_EQ(TestEngine::RateValue(0.0f, 0.8f, 19.0f, 1, 0), 16);
    EXPECT_EQ(TestEngine::RateValue(50.0f, 1.0f, 3.0f, 0, 0), 4);  // int(150 * 3 * 0.01)
}

TEST(DerivedValuesEdges, LevelZeroAndOne) {
    // g is -1 at level 0: Begin minus one level of growth.
    TestEngine engine;
    Bind(engine, CharacterClassEnum::BrawlerMale);
    engine.CharData->Level = 0;
    engine.SumAddition(1.0f);
    // AP int(5 - 1.5) = 3; stats (12,10,5,8,4,9) + int(-1.5,-1.2,-0.5,-0.8,-0.3,-1.1) + own
    EXPECT_EQ(engine.SumAP, 3);
    EXPECT_EQ(engine.SumStats, CharStats(16, 12, 7, 12, 5, 14));

    // At level 1 g is 0: Begin values alone, plus the record's stats.
    engine.CharData->Level = 1;
    engine.SumAddition(1.0f);
    EXPECT_EQ(engine.SumAP, 5);
    EXPECT_EQ(engine.SumDP, 3);
    EXPECT_EQ(engine.SumStats, CharStats(17, 13, 7, 12, 5, 15));
}

TEST(DerivedValuesEdges, SetUpFailuresCarryTheirPrefixes) {
    TestEngine engine;
    engine.constants = MakeConstants();
    engine.ResetData();
    // No template for the class in its school.
    try {
        engine.Initialize(MakeCharacter(CharacterClassEnum::ExtremeMale));
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Initialize() error! CharacterSetDatum GetCharDatum()");
    }
    EXPECT_FALSE(engine.IsInitialized);
    EXPECT_EQ(engine.CharData->Class, CharacterClassEnum::ExtremeMale);  // stays replaced

    // A template that was never filled.
    CharacterSetDatum empty;
    empty.EmClass = CharacterClassEnum::ArcherMale;
    engine.constants.ClassInit0.push_back(empty);
    EXPECT_THROW(engine.Initialize(MakeCharacter(CharacterClassEnum::ArcherMale)),
                 std::runtime_error);

    // A class without an index fails in the recomputation.
    engine.Initialize(MakeCharacter(CharacterClassEnum::BrawlerMale));
    engine.CharData->Class = CharacterClassEnum::Brawler;
    try {
        engine.InitializeData(false, false, 1.0f, true);
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "InitializeData() error! Invalid character class enum value!");
    }

    // A record with fewer than seven slots fails every hand rule.
    engine.CharData->Class = CharacterClassEnum::BrawlerMale;
    engine.CharData->EquippedItemsData.resize(1);
    try {
        engine.SumAddition(1.0f);
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("SumAddition() error! ", 0), 0u);
    }
    EXPECT_THROW(engine.BEGIN_ATTACK(1), std::out_of_range);
}

TEST(DerivedValuesEdges, InitializeRefusesAMissingRecord) {
    TestEngine engine;
    Bind(engine, CharacterClassEnum::BrawlerMale);
    const auto bound = engine.CharData;
    EXPECT_THROW(engine.Initialize(nullptr), std::invalid_argument);
    EXPECT_EQ(engine.CharData, bound);
}

TEST(DerivedValuesEdges, AnimationSubKinds) {
    TestEngine engine;
    ItemObject& bigSword =
        engine.AddItem(SNativeID(1, 1), ItemTypeEnum::Sword, ItemAttackType::Sword);
    bigSword.twoHanded = true;
    bigSword.bigHanded = true;
    ItemObject& sword = engine.AddItem(SNativeID(1, 2), ItemTypeEnum::Sword, ItemAttackType::Sword);
    ItemObject& blade = engine.AddItem(SNativeID(1, 3), ItemTypeEnum::Sword, ItemAttackType::Blade);
    ItemObject& twoBlade =
        engine.AddItem(SNativeID(1, 4), ItemTypeEnum::Sword, ItemAttackType::Blade);
    twoBlade.bothHand = true;
    ItemObject& broom =
        engine.AddItem(SNativeID(1, 5), ItemTypeEnum::Default, ItemAttackType::Stick);
    broom.broom = true;
    const ItemObject* none = nullptr;

    struct Case {
        const ItemObject* right;
        const ItemObject* left;
        AnimationSubTypeEnum sub;
    };
    const Case cases[] = {
        {&bigSword, none, AnimationSubTypeEnum::AN_SUB_BIGHSWORD},
        {&sword, &sword, AnimationSubTypeEnum::AN_SUB_EITHERSWORD},
        {&sword, none, AnimationSubTypeEnum::AN_SUB_ONEHSWORD},
        {&blade, &sword, AnimationSubTypeEnum::AN_SUB_EITHERBLADE},
        {&blade, &blade, AnimationSubTypeEnum::AN_SUB_ONEBLADE},
        {&twoBlade, none, AnimationSubTypeEnum::AN_SUB_TWOBLADE},
        {&broom, none, AnimationSubTypeEnum::AN_SUB_STICK},
        {none, &sword, AnimationSubTypeEnum::AN_SUB_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestEngine::CHECK_ANISUB(c.right, c.left), c.sub);
    }
    EXPECT_EQ(TestEngine::CHECK_ATTACK_ANISUB(&broom, none), AnimationSubTypeEnum::AN_SUB_BROOM);
    EXPECT_EQ(TestEngine::CHECK_ATTACK_ANISUB(&sword, none),
              AnimationSubTypeEnum::AN_SUB_ONEHSWORD);
}

TEST(DerivedValuesEdges, AcceptTPCountsEveryShortfall) {
    // A weapon asking Pow 30 and level 10 of a character with Pow 25 at level 8 gives 7.
    TestEngine engine;
    Bind(engine, CharacterClassEnum::BrawlerMale);
    ItemObject& axe = engine.AddItem(SNativeID(5, 5), ItemTypeEnum::Gaunt, ItemAttackType::Gaunt);
    axe.requiredStats = CharStats(30, 0, 0, 0, 0, 0);
    axe.requiredLevel = PAData(10, 0);
    engine.SumStats = CharStats(25, 0, 0, 0, 0, 0);
    engine.CharData->Level = 8;
    EXPECT_EQ(engine.CalculateAcceptTP(SNativeID(5, 5)), 7);
    EXPECT_EQ(engine.CalculateAcceptTP(std::nullopt), 0);
    EXPECT_EQ(engine.CalculateAcceptTP(SNativeID(5, 0xFFFF)), 0);
    EXPECT_EQ(engine.CalculateAcceptTP(SNativeID(6, 6)), 0);
}

}  // namespace
}  // namespace rules_test
