/*
 * Checks the small combat records, the handler list, the class lookups and the combat formulas.
 * The record tests fill some fields, call Reset and look for the empty values again, so that a
 * reused record can't carry old data. The lookup tests pin the results for listed enum values and
 * for values outside them, which either throw or fall back to a neutral answer. The formula tests
 * pin clamps and overflow limits with exact numbers, while the shock tests count outcomes over
 * many random rolls and accept a range.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "models/rules/char_helper.h"
#include "models/rules/defense_skill.h"
#include "models/rules/game_logic_helper.h"
#include "models/rules/rule_event.h"
#include "models/rules/s_action_slot.h"
#include "models/rules/skill_fact.h"
#include "models/rules/state_blow.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::Enumerators;
using Helpers::CharHelper;
using ZOR::Mobile::Helper::GameLogicHelper;

TEST(CombatRecords, SkillFactStartsFreeAndResetsItself) {
    SkillFact fact;
    // The invalid id is what marks a fact as free. The type can't do that, because a free fact
    // still carries the ordinary kind EMFOR_VARHP.
    EXPECT_FALSE(fact.SNativeID.IsValidNativeID());
    EXPECT_EQ(fact.CasterID, 0xFFFFu);
    EXPECT_EQ(fact.EmType, SkillEMTypesEnum::EMFOR_VARHP);

    SNativeID source(4, 2);
    fact.SNativeID = source;
    fact.CasterID = 7;
    fact.MVar = 3.0f;
    // Entries past the first are filled here, so a Reset that cleared just index 0 of either array
    // would fail below.
    fact.SkillImpacts[4].AddOn = SkillImpactAddOnEnum::EMIMPACTA_PA;
    fact.SkillSpecs[2].SNativeID = source;
    fact.SkillSpecs[2].Spec = SkillSpecAddOnEnum::EMSPECA_STUN;
    fact.Reset();
    EXPECT_FALSE(fact.SNativeID.IsValidNativeID());
    EXPECT_EQ(fact.CasterID, 0xFFFFu);
    EXPECT_EQ(fact.MVar, 0.0f);
    EXPECT_EQ(fact.SkillImpacts[4].AddOn, SkillImpactAddOnEnum::EMIMPACTA_NONE);
    EXPECT_EQ(fact.SkillSpecs[2].Spec, SkillSpecAddOnEnum::EMSPECA_NULL);
    EXPECT_EQ(source, SNativeID(4, 2));  // identifiers are held by value
}

TEST(CombatRecords, SlotsAndBlows) {
    SActionSlot slot;
    EXPECT_FALSE(slot.Valid());
    slot.actionEnum = ActionSlotEnum::EMACT_SLOT_DRUG;
    // A slot is valid when it has both a kind other than NONE and a valid id. Here the id is still
    // missing; further down the kind is taken away while the id stays, and that is refused too.
    EXPECT_FALSE(slot.Valid());
    slot.nativeId = SNativeID(1, 1);
    EXPECT_TRUE(slot.Valid());
    slot.actionEnum = ActionSlotEnum::EMACT_SLOT_NONE;
    EXPECT_FALSE(slot.Valid());
    // The id (1, 1) is still stored at this point, since setting the kind to NONE left it alone.
    // Reset has to clear it as well.
    slot.Reset();
    EXPECT_FALSE(slot.nativeId.IsValidNativeID());

    DefenseSkill defense;
    defense.SkillID(SNativeID(3, 3));
    defense.Level(2);
    defense.Rate(0.5f);
    defense.IsActive(true);
    // The flag, the level and the id must all go back, or a reused record would still look like an
    // active level 2 skill.
    defense.Reset();
    EXPECT_FALSE(defense.IsActive());
    EXPECT_EQ(defense.Level(), 0);
    EXPECT_FALSE(defense.SkillID().IsValidNativeID());

    StateBlow burn;
    burn.blow = StateBlowEnum::EMBLOW_BURN;
    burn.age = 1.0f;
    burn.Reset();
    EXPECT_EQ(burn.blow, StateBlowEnum::EMBLOW_NONE);
    EXPECT_EQ(burn.age, 0.0f);
}

TEST(CombatRecords, EventHandlersComeAndGo) {
    RuleEvent<std::int32_t, std::uint16_t> event;
    int calls = 0;
    // Declared before Add because the handler captures it by reference. By the time the event is
    // raised it holds the id that Add returned.
    std::uint64_t self = 0;
    self = event.Add([&](std::int32_t, std::uint16_t) {
        ++calls;
        event.Remove(self);  // a handler may leave while being raised
    });
    event.Add([&](std::int32_t slot, std::uint16_t count) { calls += slot * count; });
    event.Invoke(2, 5);
    // The leaving handler adds 1 and the second adds 2 * 5, so its removal in mid-raise must not
    // make the loop skip the handler after it. The next raise reaches the second handler alone and
    // adds 1 * 1.
    EXPECT_EQ(calls, 11);
    event.Invoke(1, 1);
    EXPECT_EQ(calls, 12);
    // The id went away during the first raise. Removing it again reports false and does not throw.
    EXPECT_FALSE(event.Remove(self));
}

TEST(ClassMaps, PlayableClassesOnly) {
    struct Case {
        CharacterClassEnum cls;
        CharacterIndexEnum index;
        CharacterIndex2Enum index2;
    };
    // The first lookup keeps male and female apart while the second joins them: BrawlerMale and
    // BrawlerFemale have their own index but share Brawler as index2.
    const Case cases[] = {
        {CharacterClassEnum::BrawlerMale, CharacterIndexEnum::BrawlerMale,
         CharacterIndex2Enum::Brawler},
        {CharacterClassEnum::SwordsmanMale, CharacterIndexEnum::SwordsmanMale,
         CharacterIndex2Enum::Swordsman},
        {CharacterClassEnum::ArcherFemale, CharacterIndexEnum::ArcherFemale,
         CharacterIndex2Enum::Archer},
        {CharacterClassEnum::ShamanFemale, CharacterIndexEnum::ShamanFemale,
         CharacterIndex2Enum::Shaman},
        {CharacterClassEnum::BrawlerFemale, CharacterIndexEnum::BrawlerFemale,
         CharacterIndex2Enum::Brawler},
        {CharacterClassEnum::SwordsmanFemale, CharacterIndexEnum::SwordsmanFemale,
         CharacterIndex2Enum::Swordsman},
        {CharacterClassEnum::ArcherMale, CharacterIndexEnum::ArcherMale,
         CharacterIndex2Enum::Archer},
        {CharacterClassEnum::ShamanMale, CharacterIndexEnum::ShamanMale,
         CharacterIndex2Enum::Shaman},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharHelper::GetCharacterIndexEnumValue(c.cls), c.index);
        EXPECT_EQ(CharHelper::GetCharacterIndex2EnumValue(c.cls), c.index2);
    }
    // Both lookups must throw for these rather than return a default index. The list mixes named
    // values, such as None and the plain Archer, with a raw 3 cast to the enum.
    for (CharacterClassEnum bad : {CharacterClassEnum::None, CharacterClassEnum::ExtremeMale,
                                   CharacterClassEnum::ExtremeFemale, CharacterClassEnum::Archer,
                                   static_cast<CharacterClassEnum>(3)}) {
        try {
            CharHelper::GetCharacterIndexEnumValue(bad);
            // Reached when the lookup returns normally. FAIL records the failure and returns from
            // the test, so the handler below doesn't take it for the expected error.
            FAIL() << "expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid character class enum value!");
        }
        EXPECT_THROW(CharHelper::GetCharacterIndex2EnumValue(bad), std::invalid_argument);
    }
}

TEST(ClassMaps, WeaponFitAndBlowMaps) {
    EXPECT_TRUE(CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_SWORDBLADE,
                                            ItemAttackType::Blade));
    EXPECT_TRUE(CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_SWORDBLADE,
                                            ItemAttackType::Sword));
    EXPECT_FALSE(
        CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_THROW, ItemAttackType::Bow));
    EXPECT_TRUE(
        CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_BOW, ItemAttackType::Bow));
    // NOCARE is no wildcard: it fits a NoCare item but refuses a Sword. SWORDBLADE, by contrast,
    // accepts two item types.
    EXPECT_TRUE(
        CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_NOCARE, ItemAttackType::NoCare));
    EXPECT_FALSE(
        CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_NOCARE, ItemAttackType::Sword));
    EXPECT_FALSE(
        CharHelper::CHECKSKILL_ITEM(SkillAttackTypeEnum::SKILLATT_GAUNT, ItemAttackType::Stick));

    EXPECT_EQ(CharHelper::STATE_TO_ELEMENT(StateBlowEnum::EMBLOW_NUMB),
              ElementEnum::EMELEMENT_ELECTRIC);
    EXPECT_EQ(CharHelper::STATE_TO_ELEMENT(StateBlowEnum::EMBLOW_FROZEN),
              ElementEnum::EMELEMENT_ICE);
    EXPECT_EQ(CharHelper::STATE_TO_ELEMENT(StateBlowEnum::EMBLOW_NONE),
              ElementEnum::EMELEMENT_SPIRIT);
    EXPECT_EQ(CharHelper::STATE_TO_DISORDER(StateBlowEnum::EMBLOW_CURSE), DisorderEnum::DIS_CURSE);
    EXPECT_EQ(CharHelper::STATE_TO_DISORDER(StateBlowEnum::EMBLOW_STONE), DisorderEnum::DIS_STONE);
    EXPECT_EQ(CharHelper::STATE_TO_DISORDER(StateBlowEnum::EMBLOW_SIZE), DisorderEnum::DIS_NULL);
}

// Every blow and its element and disorder, as the class-lookup tables give them.
TEST(CombatFormulas, EveryBlowMapsToItsElementAndDisorder) {
    struct Case {
        StateBlowEnum blow;
        ElementEnum element;
        DisorderEnum disorder;
        // Pins the number behind the enum. The eight disorders other than DIS_NULL are 1, 2, 4 and
        // so on up to 128, one bit each, so they fit in a byte without overlap.
        int disorderValue;
    } cases[] = {
        {StateBlowEnum::EMBLOW_NONE, ElementEnum::EMELEMENT_SPIRIT, DisorderEnum::DIS_NULL, 0},
        {StateBlowEnum::EMBLOW_NUMB, ElementEnum::EMELEMENT_ELECTRIC, DisorderEnum::DIS_NUMB, 1},
        {StateBlowEnum::EMBLOW_STUN, ElementEnum::EMELEMENT_STUN, DisorderEnum::DIS_STUN, 2},
        {StateBlowEnum::EMBLOW_STONE, ElementEnum::EMELEMENT_STONE, DisorderEnum::DIS_STONE, 4},
        {StateBlowEnum::EMBLOW_BURN, ElementEnum::EMELEMENT_FIRE, DisorderEnum::DIS_BURN, 8},
        {StateBlowEnum::EMBLOW_FROZEN, ElementEnum::EMELEMENT_ICE, DisorderEnum::DIS_FROZEN, 16},
        {StateBlowEnum::EMBLOW_MAD, ElementEnum::EMELEMENT_MAD, DisorderEnum::DIS_MAD, 32},
        {StateBlowEnum::EMBLOW_POISON, ElementEnum::EMELEMENT_POISON, DisorderEnum::DIS_POISON, 64},
        {StateBlowEnum::EMBLOW_CURSE, ElementEnum::EMELEMENT_CURSE, DisorderEnum::DIS_CURSE, 128},
        {StateBlowEnum::EMBLOW_SIZE, ElementEnum::EMELEMENT_SPIRIT, DisorderEnum::DIS_NULL, 0},
        {static_cast<StateBlowEnum>(200), ElementEnum::EMELEMENT_SPIRIT, DisorderEnum::DIS_NULL, 0},
    };
    // The last two rows, EMBLOW_SIZE and a raw 200, show that these maps fall back to spirit and
    // DIS_NULL, where the class lookups throw.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.blow));
        EXPECT_EQ(CharHelper::STATE_TO_ELEMENT(c.blow), c.element);
        EXPECT_EQ(CharHelper::STATE_TO_DISORDER(c.blow), c.disorder);
        EXPECT_EQ(static_cast<int>(c.disorder), c.disorderValue);
    }
}

// A clean hit that may shock does so about once in a hundred rolls (the process's generator).
TEST(CombatFormulas, CleanHitShocksAboutOnceInAHundred) {
    int shocks = 0;
    // The arguments just pass both limits, with a lead of 5 levels and damage 26, so the roll
    // decides. Its bool result adds 0 or 1.
    for (int i = 0; i < 40000; ++i)
        shocks += GameLogicHelper::CHECKSHOCK(20, 15, 26, false);
    // With 1 chance in 100 the standard deviation is about 20, so bounds 120 away from the mean
    // are some six deviations out and a chance failure is very unlikely.
    EXPECT_GT(shocks, 280);  // 400 expected
    EXPECT_LT(shocks, 520);
}

TEST(CombatFormulas, HitRateIsClamped) {
    // The expected results run from a floor of 20 to a ceiling of 99. Between them, the inputs 0
    // and 20 give 90 with the advantage and 70 with the disadvantage.
    EXPECT_EQ(GameLogicHelper::GLHITRATE(50, 40, BrightFBEnum::BFB_AVER), 99);
    EXPECT_EQ(GameLogicHelper::GLHITRATE(10, 100, BrightFBEnum::BFB_DIS), 20);
    EXPECT_EQ(GameLogicHelper::GLHITRATE(0, 20, BrightFBEnum::BFB_ADV), 90);
    EXPECT_EQ(GameLogicHelper::GLHITRATE(0, 20, BrightFBEnum::BFB_DIS), 70);
    // The difference of these two inputs doesn't fit in 32 bits, so it must not be taken in a
    // plain int. The minimum is written as a subtraction because the literal 2147483648 is too
    // large for an int.
    EXPECT_EQ(GameLogicHelper::GLHITRATE(2147483647, -2147483647 - 1, BrightFBEnum::BFB_ADV), 99);
    EXPECT_THROW(GameLogicHelper::GLHITRATE(0, 0, BrightFBEnum::BFB_SIZE), std::out_of_range);
}

TEST(CombatFormulas, BrightnessAdvantage) {
    using B = BrightEnum;
    // Between opposed sides, the first gets the advantage when the third argument equals its own
    // side and the disadvantage otherwise, even if the third is BothNeutral. A neutral first side,
    // or two equal sides, gives BFB_AVER.
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::DarkEvil, B::LightGood, B::LightGood),
              BrightFBEnum::BFB_DIS);
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::DarkEvil, B::LightGood, B::DarkEvil),
              BrightFBEnum::BFB_ADV);
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::LightGood, B::DarkEvil, B::LightGood),
              BrightFBEnum::BFB_ADV);
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::LightGood, B::DarkEvil, B::BothNeutral),
              BrightFBEnum::BFB_DIS);
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::BothNeutral, B::LightGood, B::LightGood),
              BrightFBEnum::BFB_AVER);
    EXPECT_EQ(GameLogicHelper::GLSPACEGAP(B::DarkEvil, B::DarkEvil, B::LightGood),
              BrightFBEnum::BFB_AVER);
}

TEST(CombatFormulas, ShockNeedsCloseLevelsAndEnoughDamage) {
    // A critical hit, the true argument, doesn't lift either limit. A lead of 5 with damage 26
    // passes both, as the rolls below use.
    EXPECT_FALSE(GameLogicHelper::CHECKSHOCK(20, 14, 100, true));  // a lead of 6 levels
    EXPECT_FALSE(GameLogicHelper::CHECKSHOCK(20, 15, 25, true));   // 25 is below 26
    // Otherwise it is a roll: a critical hit shocks about 5 times in 100.
    int shocks = 0;
    for (int i = 0; i < 20000; ++i)
        shocks += GameLogicHelper::CHECKSHOCK(20, 15, 26, true);
    // The mean is 1000 and the standard deviation about 31, so these bounds leave nearly ten
    // deviations on both sides.
    EXPECT_GT(shocks, 700);
    EXPECT_LT(shocks, 1300);
}

TEST(CombatFormulas, VariationClampsAndReportsTheChange) {
    std::uint16_t now = 10;
    // The return value is the size of the change that took effect, not the one asked for: 10 - 30
    // stops at 0 and reports 10, without a minus sign.
    EXPECT_EQ(GameLogicHelper::VARIATION(now, 100, -30), 10);
    EXPECT_EQ(now, 0);
    now = 90;
    EXPECT_EQ(GameLogicHelper::VARIATION(now, 100, 30), 10);
    EXPECT_EQ(now, 100);
    now = 65000;
    // 65000 + 2147483647 overflows a 32-bit int, so the sum needs a wider type before the cap. The
    // cap at 65535 then leaves a change of 535.
    EXPECT_EQ(GameLogicHelper::VARIATION(now, 65535, 2147483647), 535);
    EXPECT_EQ(now, 65535);
}

}  // namespace
