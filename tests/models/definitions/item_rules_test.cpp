/*
 * Checks item definitions and the item references made from them. The definition tests cover
 * default values, pile and price arithmetic, the time limit and the class check. The reference
 * test covers what an item holds when built from a definition, from a shared instance, from a null
 * pointer or from nothing, and which id pairs count as valid. The tests share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "models/definitions/entity_item.h"
#include "models/definitions/item_object.h"

namespace {

using namespace ZOR::Mobile;
using Enumerators::ItemTypeEnum;
using GameEntitiesDTM::Item;
using GameEntitiesDTM::ItemObject;

ItemObject Definition(ItemTypeEnum type, bool stackable, std::uint16_t maxPile,
                      std::uint16_t volume, std::uint32_t sellPrice) {
    ItemObject item;
    item.type = type;
    item.stackable = stackable;
    item.maxPile = maxPile;
    item.volume = volume;
    item.SellPrice = sellPrice;
    return item;
}

TEST(ItemObjectTest, NewDefinitionHasTheEditorDefaults) {
    const ItemObject item;
    EXPECT_FALSE(item.data.IsValidItem());
    EXPECT_EQ(item.ItemLevel, 1);
    EXPECT_EQ(item.BuyPrice, 1u);
    EXPECT_EQ(item.attackRange, 1);
    EXPECT_EQ(item.requiredSP, 2);
    EXPECT_EQ(item.maxPile, 1);
    EXPECT_EQ(item.expMultiple, 1.0f);
    EXPECT_EQ(item.GetRequiredSP(), 2);
}

TEST(ItemObjectTest, PilingAndSalePrice) {
    struct Case {
        ItemTypeEnum type;
        bool stackable;
        std::uint16_t maxPile, volume;
        std::uint32_t sellPrice;
        std::uint16_t turnNum;
        std::uint32_t price;
        bool pile;
    };
    // Rows 3 to 6 price a stack as sellPrice * turnNum / divisor in whole numbers. The potion's
    // volume of 300 is ignored, so 3 * 7 gives 21, while 99 arrows give 990 / 100 = 9. A volume of
    // 0 must act as a divisor of 1, so the talismans cost 40. In the first two rows a turnNum of 5
    // has no effect and the price stays 7.
    const Case cases[] = {
        {ItemTypeEnum::Potion, false, 10, 0, 7, 5, 7, false},      // not stackable
        {ItemTypeEnum::Potion, true, 1, 0, 7, 5, 7, false},        // a pile of one
        {ItemTypeEnum::Potion, true, 99, 300, 3, 7, 21, true},     // divisor 1
        {ItemTypeEnum::Arrow, true, 250, 100, 10, 250, 25, true},  // per bundle of 100
        {ItemTypeEnum::Arrow, true, 250, 100, 10, 99, 9, true},    // truncated
        {ItemTypeEnum::Talisman, true, 50, 0, 10, 4, 40, true},    // zero divisor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turnNum);
        const auto item = Definition(c.type, c.stackable, c.maxPile, c.volume, c.sellPrice);
        EXPECT_EQ(item.GETSELLPRICE(c.turnNum), c.price);
        EXPECT_EQ(item.ISPILE(), c.pile);
        EXPECT_EQ(item.ISINSTANCE(), c.stackable);
    }
    // The divisor itself: an arrow uses its volume, a potion gets 1 whatever its volume is.
    EXPECT_EQ(Definition(ItemTypeEnum::Potion, true, 9, 300, 1).GETAPPLYNUM(), 1);
    EXPECT_EQ(Definition(ItemTypeEnum::Arrow, true, 9, 50, 1).GETAPPLYNUM(), 50);
}

TEST(ItemObjectTest, TimeLimitNeedsTheFlagAndADuration) {
    ItemObject item;
    item.flags.expiry = true;
    EXPECT_FALSE(item.IsTIMELIMIT());
    item.expiration.hour = 2;
    EXPECT_TRUE(item.IsTIMELIMIT());
    // The duration of 2 hours is still set here, so the flag alone turns the limit off.
    item.flags.expiry = false;
    EXPECT_FALSE(item.IsTIMELIMIT());
}

TEST(ItemObjectTest, OnlyTheFourFlaggedClassesMayEquip) {
    ItemObject item;
    item.characterClassRequirements.archerMale = true;
    item.characterClassRequirements.archerFemale = true;
    EXPECT_FALSE(item.CanEquip(Enumerators::CharacterClassEnum::ArcherMale));
    EXPECT_TRUE(item.CanEquip(Enumerators::CharacterClassEnum::ArcherFemale));
}

TEST(ItemSlotReferenceTest, InstancesAreSharedOrAbsent) {
    ItemObject definition;
    definition.data.mainId = 3;
    definition.data.subId = 7;
    const Item fromDefinition = definition.CreateItem();
    EXPECT_TRUE(fromDefinition.IsEqual({3, 7}));
    // An item made from a definition carries only the ids and has no instance data, unlike the
    // default-constructed item further down, which has some.
    EXPECT_EQ(fromDefinition.ItemInfo, nullptr);

    auto info = std::make_shared<GameModels::Item::ItemInfo>(GameModels::SNativeID(4, 2));
    const Item fromInstance(info);
    EXPECT_TRUE(fromInstance.IsEqual({4, 2}));
    // Written through the original pointer after the item was built, so the item must hold the
    // same instance and not a copy.
    info->TurnNum = 40;
    EXPECT_EQ(fromInstance.ItemInfo->TurnNum, 40);

    const Item empty;
    EXPECT_FALSE(empty.IsValidItem());
    ASSERT_NE(empty.ItemInfo, nullptr);
    EXPECT_FALSE(Item(std::shared_ptr<GameModels::Item::ItemInfo>()).IsValidItem());

    Item half;
    // 65535 in either half makes the whole id invalid, whereas 0/0 is a usable id.
    half.mainId = 65535;
    half.subId = 4;
    EXPECT_FALSE(half.IsValidItem());
    half.mainId = 4;
    half.subId = 65535;
    EXPECT_FALSE(half.IsValidItem());
    half.mainId = 0;
    half.subId = 0;
    EXPECT_TRUE(half.IsValidItem());
    EXPECT_TRUE(half.IsNotEqual({0, 1}));
}

}  // namespace
