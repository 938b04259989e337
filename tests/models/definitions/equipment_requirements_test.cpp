#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "models/definitions/item_buff.h"
#include "models/helpers/item_helper.h"

namespace {

using namespace ZOR::Mobile;
using Enumerators::CharacterClassEnum;
using Enumerators::ItemAttackType;
using Enumerators::ItemTypeEnum;
using Enumerators::WearPositionEnum;

std::vector<ItemTypeEnum> Types(std::vector<int> values) {
    std::vector<ItemTypeEnum> out;
    for (int v : values)
        out.push_back(static_cast<ItemTypeEnum>(v));
    return out;
}

std::vector<ItemAttackType> Attacks(std::vector<int> values) {
    std::vector<ItemAttackType> out;
    for (int v : values)
        out.push_back(static_cast<ItemAttackType>(v));
    return out;
}

// Every class of each family, both genders: the seven simple slots in order with their wear
// positions, then the two hands adjusted by family. Numbers are the enumeration values.
TEST(EquipmentRequirements, EverySlotOfEveryClassFamily) {
    // Simple slots 0..6: HeadGear, RightHand, LeftHand, Upper, Lower, Foot, Hand.
    const int wearPositions[7] = {1, 6, 6, 2, 3, 5, 4};
    struct Family {
        std::vector<int> classes;
        std::vector<int> leftHandItems;
        std::vector<int> rightHandAttacks;
    } families[] = {
        {{1, 64}, {19}, {6, 3, 5}},
        {{2, 128}, {19}, {1, 2, 3, 5}},
        {{4, 256}, {12}, {7, 3, 5}},
        {{8, 512}, {17}, {4, 3, 5}},
    };
    for (const Family& family : families) {
        for (int cls : family.classes) {
            SCOPED_TRACE(cls);
            const auto slots = Helper::ItemHelper::GetEquipmentSlotRequirement(
                static_cast<CharacterClassEnum>(cls));
            ASSERT_EQ(slots.size(), 7u);
            for (std::size_t slot = 0; slot < 7; ++slot) {
                SCOPED_TRACE(slot);
                EXPECT_EQ(slots[slot].ItemPositions,
                          std::vector<WearPositionEnum>{
                              static_cast<WearPositionEnum>(wearPositions[slot])});
                EXPECT_EQ(slots[slot].AllowedItems,
                          slot == 2 ? Types(family.leftHandItems) : Types({11}));
                EXPECT_EQ(slots[slot].ItemAttackTypes,
                          slot == 1 ? Attacks(family.rightHandAttacks) : Attacks({0}));
            }
        }
    }
    // None, the Extreme classes and the combined family values have no requirements.
    for (int bad : {0, 16, 32, 65, 130, 260, 520, 1024}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(
            Helper::ItemHelper::GetEquipmentSlotRequirement(static_cast<CharacterClassEnum>(bad)),
            std::invalid_argument);
    }
}

// A stat bonus draws whole numbers from [min, max) and adds its value in place.
TEST(ItemBuffTest, DrawsWithinItsRangeAndAddsItsValue) {
    engine::Random::SetSource(engine::Random::CreateSource(1234));
    GameEntitiesDTM::ItemBuff buff(3, 7);
    EXPECT_EQ(buff.Min(), 3);
    EXPECT_EQ(buff.Max(), 7);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 400; ++i) {
        ASSERT_GE(buff.value, 3);
        ASSERT_LT(buff.value, 7);
        seen.insert(buff.value);
        buff.GenerateField();
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{3, 4, 5, 6}));

    std::int32_t total = 10;
    buff.AddValue(total);
    EXPECT_EQ(total, 10 + buff.value);
    engine::Random::SetSource(engine::Random::CreateSource(1));
}

}  // namespace
