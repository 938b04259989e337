#include <gtest/gtest.h>

#include <cstdint>

#include "models/items/item_info.h"

namespace {

using ZOR::Mobile::Enumerators::GrindingTypeEnum;
using ZOR::Mobile::GameModels::Item::ItemInfo;

// Each resistance grind type reads its own element's grade, unchanged.
TEST(ItemGrades, EachResistanceGradeReadsItsElement) {
    ItemInfo info;
    info.ResistanceFire = 3;
    info.ResistanceIce = 4;
    info.ResistanceElectric = 5;
    info.ResistancePoison = 6;
    info.ResistanceSpirit = 7;
    info.Damage = 1;
    info.Defense = 2;
    // EMGRINDING_RESIST_FIRE 3, _ICE 4, _ELEC 5, _POISON 6, _SPIRIT 7.
    const struct {
        int type;
        int grade;
    } cases[] = {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(info.GetGrade(static_cast<GrindingTypeEnum>(c.type)), c.grade);
    }
}

}  // namespace
