/*
 * Pins down the arithmetic and the defaults of the item models: what a definition sells for and
 * who may equip it, how an item instance turns options into values and grades, and what a slot
 * accepts. An ItemInfo carries the state of one item and points to its definition, but that link
 * is dropped when the info is copied with CopyOf or put into a slot. A slot therefore needs the
 * definition handed to it separately when it judges a placement. The tests build their objects in
 * memory and need no fixture or order.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "models/items/item.h"
#include "models/items/item_info.h"
#include "models/items/item_question_fact.h"
#include "models/items/item_slot.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::GameModels::Item;
using namespace ZOR::Mobile::Enumerators;
using Definition = ZOR::Mobile::GameModels::Item::Item;

// Sets just the fields that the price, use count and pile rules read. The default pile size is
// above 1, so a caller that wants a stackable type that cannot pile has to pass 1 as the last
// argument.
Definition Stackable(ItemTypeEnum type, std::uint16_t volume, std::uint32_t price,
                     std::uint16_t maxPile = 250) {
    Definition d;
    d.Type = type;
    d.Volume = volume;
    d.SellPrice = price;
    d.Stackable = true;
    d.MaxPile = maxPile;
    return d;
}

TEST(ItemDefinition, SellPrice) {
    Definition sword;
    // A definition that is not stackable sells at its flat price whatever the count, so 5 still
    // gives 40. A pile limit of 1 has the same effect in the next check: 7 potions at 3 give 3,
    // not 21.
    sword.SellPrice = 40;
    EXPECT_EQ(sword.GETSELLPRICE(5), 40u);
    EXPECT_EQ(Stackable(ItemTypeEnum::Potion, 300, 3, 1).GETSELLPRICE(7), 3u);

    // For arrows and talismans the price covers a bundle of Volume uses, so the result is price *
    // count / volume, rounded down: 10 * 250 / 100 = 25, 10 * 99 / 100 = 9 and 10 * 3 / 4 = 7.
    // Dividing first would lose the value, since 10 / 100 is already 0 in integers.
    EXPECT_EQ(Stackable(ItemTypeEnum::Arrow, 100, 10).GETSELLPRICE(250), 25u);
    EXPECT_EQ(Stackable(ItemTypeEnum::Arrow, 100, 10).GETSELLPRICE(99), 9u);
    EXPECT_EQ(Stackable(ItemTypeEnum::Talisman, 4, 10).GETSELLPRICE(3), 7u);
    // A potion's volume is no bundle size, so 300 does not divide the price and 7 * 3 gives 21.
    EXPECT_EQ(Stackable(ItemTypeEnum::Potion, 300, 3).GETSELLPRICE(7), 21u);
    // A bundle without uses sells per item instead of dividing by zero.
    EXPECT_EQ(Stackable(ItemTypeEnum::Arrow, 0, 10).GETSELLPRICE(3), 30u);
}

TEST(ItemDefinition, ApplyNumPileAndInstance) {
    // Volume counts as a number of uses for arrows and talismans; a potion counts as 1 even with a
    // volume of 300.
    EXPECT_EQ(Stackable(ItemTypeEnum::Potion, 300, 1).GETAPPLYNUM(), 1);
    EXPECT_EQ(Stackable(ItemTypeEnum::Arrow, 50, 1).GETAPPLYNUM(), 50);
    EXPECT_EQ(Stackable(ItemTypeEnum::Talisman, 20, 1).GETAPPLYNUM(), 20);

    // A pile needs both the stackable flag and a limit above 1. Stackable with a limit of 1 makes
    // an instance instead, and a default definition is neither, so ISINSTANCE is not simply the
    // opposite of ISPILE.
    EXPECT_TRUE(Stackable(ItemTypeEnum::Potion, 1, 1, 2).ISPILE());
    EXPECT_FALSE(Stackable(ItemTypeEnum::Potion, 1, 1, 1).ISPILE());
    EXPECT_TRUE(Stackable(ItemTypeEnum::Potion, 1, 1, 1).ISINSTANCE());
    EXPECT_FALSE(Definition().ISPILE());
    EXPECT_FALSE(Definition().ISINSTANCE());
}

TEST(ItemDefinition, TimeLimitNeedsFlagAndDuration) {
    Definition d;
    d.Flags.expiry = true;
    // The flag alone is not enough while the duration is still zero, and further down a duration
    // of 30 without the flag is not enough either.
    EXPECT_FALSE(d.IsTIMELIMIT());
    d.Expiration.min = 30;
    EXPECT_TRUE(d.IsTIMELIMIT());
    d.Flags.expiry = false;
    EXPECT_FALSE(d.IsTIMELIMIT());
}

TEST(ItemDefinition, CanEquipOnlyThePlayableClasses) {
    Definition d;
    d.CharacterClassRequirements.archerMale = true;
    d.CharacterClassRequirements.archerFemale = true;
    d.CharacterClassRequirements.brawlerMale = true;
    // The archerMale flag is set above, yet the answer is still no: the class itself is refused,
    // whatever the data says.
    EXPECT_FALSE(d.CanEquip(CharacterClassEnum::ArcherMale));
    EXPECT_TRUE(d.CanEquip(CharacterClassEnum::ArcherFemale));
    EXPECT_TRUE(d.CanEquip(CharacterClassEnum::BrawlerMale));
    EXPECT_FALSE(d.CanEquip(CharacterClassEnum::Brawler));
    EXPECT_FALSE(d.CanEquip(CharacterClassEnum::SwordsmanMale));
    EXPECT_FALSE(d.CanEquip(CharacterClassEnum::None));
}

TEST(ItemDefinition, InterfaceReadsAndWritesTheFields) {
    Definition d;
    // The reference is bound to d itself, so values set through the interface must show up in the
    // public fields of d, and the type written there must come back through the getter.
    IItem& item = d;
    item.SetDamage(PAData(3, 9));
    item.SetType(ItemTypeEnum::Bow);
    item.SetElements(Resistance(1, 0, 0, 0, 0));
    EXPECT_EQ(d.Damage, PAData(3, 9));
    EXPECT_EQ(item.GetType(), ItemTypeEnum::Bow);
    EXPECT_EQ(d.Elements.Fire, 1);
    d.Flags.trade = true;
    EXPECT_TRUE(d.IsEXCHANGE());
    d.Name = "Sword";
    d.Data = SNativeID(3, 7);
    EXPECT_EQ(d.ToString(), "Sword (3/7)");
}

TEST(ItemInfo, OptionValues) {
    ItemInfo info;
    info.OptionTypes1 = ItemRandomOptionsEnums::HP;
    info.OptionTypes2 = ItemRandomOptionsEnums::Damage;
    // Values pair with option types by position: the first value belongs to OptionTypes1, the
    // second to OptionTypes2. Damage is stored in hundredths, so 250 reads as 2.5, while HP is
    // returned as stored. A type held by none of the four positions reads as 0.
    info.OptionTypesValues = {500, 250, 0, 0};
    EXPECT_FLOAT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Damage), 2.5f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::HP), 500.0f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::HPRecovery), 0.0f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Defense), 0.0f);

    info.OptionTypes3 = ItemRandomOptionsEnums::HPIncrease;
    info.OptionTypes4 = ItemRandomOptionsEnums::Damage;
    // Damage now sits in positions 2 and 4 with 100 and 900. The first match wins, so the result
    // is 1.0 and not 9.0 or a sum. HPIncrease has a finer scale, one ten-thousandth, which turns
    // 20000 into 2.
    info.OptionTypesValues = {0, 100, 20000, 900};
    EXPECT_FLOAT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Damage), 1.0f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::HPIncrease), 20000 * 0.0001f);

    info.OptionTypes1 = ItemRandomOptionsEnums::HPRecovery;
    info.OptionTypes2 = ItemRandomOptionsEnums::Energy;
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::HPRecovery), 0.0f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Energy), 100.0f);
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::None), 0.0f);

    // A short list from the wire reads as zeros, never past its end.
    info.OptionTypesValues = {7};
    // Energy is in position 2 but the list has one entry. The checks below cover the two other
    // forms of missing data, a list that is present but empty and no list at all.
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Energy), 0.0f);
    info.OptionTypesValues->clear();
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::HPRecovery), 0.0f);
    info.OptionTypesValues.reset();
    EXPECT_EQ(info.GetOptionValue(ItemRandomOptionsEnums::Energy), 0.0f);
}

TEST(ItemInfo, Grades) {
    ItemInfo info;
    info.Damage = 3;
    info.Defense = 5;
    // With no type given, the expected grade is the higher of the two: defense 5 over damage 3.
    // Once the GrindDamage option adds 4, damage stands at 3 + 4 = 7 and wins.
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_NONE), 5);
    info.OptionTypes1 = ItemRandomOptionsEnums::GrindDamage;
    info.OptionTypesValues = {4, 0, 0, 0};
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_NONE), 7);
    EXPECT_EQ(info.GradeDamage(), 7);
    EXPECT_EQ(info.GradeDefense(), 5);

    // Grades keep their low 8 bits; a negative option lowers the grade.
    info.Damage = 250;
    // 250 + 10 = 260, which is 4 after dropping 256.
    info.OptionTypesValues = {10, 0, 0, 0};
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_DAMAGE), 4);
    // 250 - 300 = -50, which is 206 as an unsigned byte.
    info.OptionTypesValues = {-300, 0, 0, 0};
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_DAMAGE), static_cast<std::uint8_t>(-50));

    info.ResistanceElectric = 6;
    info.ResistanceSpirit = 2;
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_RESIST_ELEC), 6);
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_RESIST_SPIRIT), 2);
    // The end marker of the enum and a number outside it name no grade, so both read as 0.
    EXPECT_EQ(info.GetGrade(GrindingTypeEnum::EMGRINDING_NSIZE), 0);
    EXPECT_EQ(info.GetGrade(static_cast<GrindingTypeEnum>(40)), 0);
}

TEST(ItemInfo, ResetAndAssignGrades) {
    ItemInfo graded;
    // Seven different values, so a reset or copy that touches the wrong field shows up as a wrong
    // number.
    graded.Damage = 1;
    graded.Defense = 2;
    graded.ResistanceElectric = 3;
    graded.ResistanceFire = 4;
    graded.ResistanceIce = 5;
    graded.ResistancePoison = 6;
    graded.ResistanceSpirit = 7;

    ItemInfo one = graded;
    one.ResetGrind(GrindingTypeEnum::EMGRINDING_RESIST_ICE);
    EXPECT_EQ(one.ResistanceIce, 0);
    EXPECT_EQ(one.ResistanceFire, 4);
    EXPECT_EQ(one.Damage, 1);

    ItemInfo all = graded;
    // EMGRINDING_NONE clears the whole set of seven grades, while a specific type clears just its
    // own.
    all.ResetGrind(GrindingTypeEnum::EMGRINDING_NONE);
    ItemInfo blank;
    blank.AssignGrades(all);
    for (auto grade : {all.Damage, all.Defense, all.ResistanceElectric, all.ResistanceFire,
                       all.ResistanceIce, all.ResistancePoison, all.ResistanceSpirit}) {
        EXPECT_EQ(grade, 0);
    }
    ItemInfo unchanged = graded;
    // The end marker must change nothing, so the grades assigned from this copy are still those of
    // graded.
    unchanged.ResetGrind(GrindingTypeEnum::EMGRINDING_NSIZE);
    blank.AssignGrades(unchanged);
    EXPECT_EQ(blank.Damage, 1);
    EXPECT_EQ(blank.ResistanceSpirit, 7);
}

TEST(ItemInfo, CopyKeepsFieldsButNotTheDefinition) {
    Definition def;
    ItemInfo original(SNativeID(3, 4));
    // The info keeps a plain pointer to a definition that lives elsewhere. CopyOf leaves it null
    // in the copy, so whoever needs the definition there has to link it again.
    original.Item = &def;
    original.DisguiseId = SNativeID(9, 9);
    original.OptionTypesValues = {1, 2, 3, 4};
    original.TurnNum = 12;
    const ItemInfo copy = ItemInfo::CopyOf(original);
    EXPECT_EQ(copy.Item, nullptr);
    EXPECT_EQ(copy.Id, SNativeID(3, 4));
    EXPECT_EQ(copy.DisguiseId, SNativeID(9, 9));
    EXPECT_EQ(copy.TurnNum, 12);
    EXPECT_EQ(copy.OptionTypesValues, (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(ItemInfo().TurnNum, 1);
    EXPECT_EQ(ItemInfo().BornDateTime, ZeroDateTime);
}

TEST(ItemInfo, EqualityComparesTheCalendarDate) {
    using namespace std::chrono;
    // Midnight at the start of the day, so the hours added below are times of day. 09:00 and 23:59
    // are almost 15 hours apart but equal; 09:00 on the next day is not.
    const DateTime day = time_point_cast<DateTimeTicks>(sys_days{2025y / March / 7});
    ItemInfo a(SNativeID(1, 1));
    ItemInfo b(SNativeID(1, 1));
    a.BornDateTime = day + 9h;
    b.BornDateTime = day + 23h + 59min;
    EXPECT_TRUE(a.IsEqual(b));
    b.BornDateTime = day + 24h + 9h;
    EXPECT_FALSE(a.IsEqual(b));
    // Equal times again, so the different Id alone must decide the next check.
    b.BornDateTime = a.BornDateTime;
    b.Id = SNativeID(1, 2);
    EXPECT_FALSE(a.IsEqual(b));

    ItemInfo gm;
    gm.GenerationType = ItemGenerateEnums::GMEdit;
    EXPECT_TRUE(gm.IsGM_GENITEM());
    EXPECT_FALSE(ItemInfo().IsGM_GENITEM());

    // Read before the constructor runs, which stamps the birth time itself. The comparison allows
    // equality because both readings can fall on the same clock tick.
    const auto before = DateTimeNow();
    const ItemInfo born(SNativeID(2, 2), 5);
    EXPECT_EQ(born.TurnNum, 5);
    EXPECT_GE(born.BornDateTime, before);
}

TEST(ItemSlot, EmptinessAndSharedEmptySlot) {
    EXPECT_TRUE(ItemSlot().IsEmptySlot());
    EXPECT_EQ(ItemSlot().ToString(), "Empty Slot");
    // A sub id of 0xFFFF is enough to make the slot empty, even though the main id 3 is an
    // ordinary value.
    EXPECT_TRUE(ItemSlot(ItemInfo(SNativeID(3, 0xFFFF))).IsEmptySlot());
    EXPECT_EQ(ItemSlot(ItemInfo(SNativeID(3, 1))).ToString(), "Valid Slot");

    const ItemSlot& empty = ItemSlot::GET_EMPTY_SLOT();
    // Both calls must return the same object, not two equal ones. It does contain an ItemInfo,
    // with the null id, so has_value() alone does not tell whether a slot is filled.
    EXPECT_EQ(&empty, &ItemSlot::GET_EMPTY_SLOT());
    EXPECT_TRUE(empty.IsEmptySlot());
    ASSERT_TRUE(empty.ItemInfo.has_value());
    EXPECT_EQ(empty.ItemInfo->Id, SNativeID::ID_Null);

    Definition def;
    ItemInfo linked(SNativeID(1, 1));
    linked.Item = &def;
    EXPECT_EQ(ItemSlot(linked).ItemInfo->Item, nullptr);
}

TEST(ItemSlot, RequirementsConstrainOnlyWhenComplete) {
    Definition bow;
    bow.Type = ItemTypeEnum::Bow;
    bow.WearPosition = WearPositionEnum::Handheld;
    bow.AttackType = ItemAttackType::Bow;
    const ItemSlot content(ItemInfo(SNativeID(1, 1)));

    ItemSlot partial;
    partial.AllowedItems = {ItemTypeEnum::Sword};
    partial.ItemPositions = {WearPositionEnum::Handheld};
    // The attack type list is still empty, so the other two lists are not enforced either: a bow
    // passes although just swords are listed.
    EXPECT_TRUE(partial.CanPlaceInSlot(content, bow));

    ItemSlot full = partial;
    full.AllowedItems = {ItemTypeEnum::Sword, ItemTypeEnum::Bow};
    full.ItemAttackTypes = {ItemAttackType::Sword};
    // With three lists filled, type, position and attack type must each match. The bow fails on
    // the attack type alone and passes once that is added; changing its position to Ring makes it
    // fail again.
    EXPECT_FALSE(full.CanPlaceInSlot(content, bow));
    // Empty content may go into a restricted slot, so clearing a slot is not blocked by its
    // requirements.
    EXPECT_TRUE(full.CanPlaceInSlot(ItemSlot(), bow));
    full.ItemAttackTypes.push_back(ItemAttackType::Bow);
    EXPECT_TRUE(full.CanPlaceInSlot(content, bow));
    bow.WearPosition = WearPositionEnum::Ring;
    EXPECT_FALSE(full.CanPlaceInSlot(content, bow));
}

TEST(ItemQuestionFact, ActiveUntilReset) {
    ItemQuestionFact fact;
    EXPECT_FALSE(fact.IsActive());
    fact.Type = ItemQuestionTypeEnum::QUESTION_LUCKY;
    fact.Time = 3;
    fact.MobGen = true;
    EXPECT_TRUE(fact.IsActive());
    fact.Reset();
    EXPECT_FALSE(fact.IsActive());
    EXPECT_EQ(fact.Time, 0.0f);
    EXPECT_FALSE(fact.MobGen);
}

}  // namespace
