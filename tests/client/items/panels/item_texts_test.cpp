/*
 * Compares the marked-up strings that UserInterface builds for an item with full expected texts.
 * The fixture defines a gauntlet and a hood and gives the player stats that satisfy the gauntlet,
 * and Slot places an item in the inventory to be described. Tail and Attributes hold the parts of
 * the gauntlet's lower text that stay the same for different players, so the two weapon tests
 * spell out just the requirement block between them. A requirement that isn't met turns red.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/panels/user_interface.h"
#include "tests/client/items/containers/items_fixture.h"

namespace {

using items::UserInterface;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::GrindingTypeEnum;
using ZOR::Mobile::Enumerators::ItemAttackType;
using ZOR::Mobile::Enumerators::WearPositionEnum;

class ItemTexts : public fixtures::Items {
protected:
    static constexpr int Gauntlet = 30, Hood = 32;

    ItemTexts() {
        auto gauntlet = Define(Gauntlet, ItemTypeEnum::WearableItem, false, 1);
        gauntlet->Name = "Iron Gauntlet";
        gauntlet->description = "Heavy.";
        gauntlet->damage = {10, 20};
        gauntlet->hitRate = 5;
        gauntlet->avoidRate = -3;
        gauntlet->attackRange = 2;
        gauntlet->requiredSP = 4;
        gauntlet->wearPosition = WearPositionEnum::Handheld;
        gauntlet->attackType = ItemAttackType::Gaunt;
        gauntlet->characterClassRequirements.brawlerMale = true;
        gauntlet->characterClassRequirements.swordsmanMale = true;
        gauntlet->requiredLevel = {5, 0};
        gauntlet->requiredStats.Pow = 10;
        gauntlet->requiredStats.Dex = 5;
        gauntlet->flags.trade = true;
        table->database->ItemObjects.push_back(gauntlet);

        auto hood = Define(Hood, ItemTypeEnum::WearableItem, false, 1);
        hood->defense = 7;
        // The zero is what makes the Attack Distance line disappear in the hood test.
        hood->attackRange = 0;
        table->database->ItemObjects.push_back(hood);

        // Pow 12 clears the required 10 with room to spare, while Dex 5 sits exactly on the
        // required 5, so the tests also fix that an equal stat counts as met.
        own->logic.SumStats.Pow = 12;
        own->logic.SumStats.Dex = 5;
    }

    // Uses inventory slot 0 each time, so a second call in one test replaces the first item. With
    // the default damageGrade of 0 the name gets no [+n] suffix.
    items::InventorySlot& Slot(int mainId, std::uint8_t damageGrade = 0) {
        items::InventorySlot& slot = Put(*holder->inventory, 0, mainId);
        slot.item.ItemInfo->Damage = damageGrade;
        return slot;
    }

    // True flags print as plain lines and false ones are wrapped in grey. The block fits the
    // gauntlet but not the potion, whose shop, storage and user trade lines are grey.
    static std::string Tail() {
        return "<color=#87cefa>Status</color>\n[Usable]\n\n"
               "<color=#d3d3d3>Costume:False</color>\n"
               "Shop Trade:True\n"
               "Ground Discard:True\n"
               "Store in Storage:True\n"
               "User Trade:True\n"
               "<color=#d3d3d3>Garbage:False</color>\n";
    }
    // Follows the gauntlet's fields: damage {10, 20} becomes "10~20" and avoidRate -3 keeps its
    // sign. There is no Defense line because the gauntlet sets no defense.
    static std::string Attributes() {
        return "<color=#87cefa>Attribute</color>\n"
               "Attack:10~20\n"
               "Attack Distance:2\n"
               "Accuracy:5\n"
               "Evasion:-3\n"
               "Set Type:Handheld\n"
               "Type:Gaunt\n"
               "<color=#ffa500>SP Usage:4</color>\n";
    }
};

TEST_F(ItemTexts, AWeaponWhoseRequirementsAreMet) {
    items::InventorySlot& slot = Slot(Gauntlet, 30);
    // Asking GetGrade for the number keeps the damage-to-grade scale out of this test. The
    // assertion rules out 0, since the expected name needs a suffix.
    const auto grade = slot.item.ItemInfo->GetGrade(GrindingTypeEnum::EMGRINDING_NONE);
    ASSERT_NE(grade, 0);
    const auto texts = UserInterface::GetItemTexts(slot);
    EXPECT_EQ(texts.upper,
              "<color=#98fb98>Iron Gauntlet[+" + std::to_string(grade) + "]</color>\nLevel: 5");
    EXPECT_EQ(texts.description, "Heavy.");
    EXPECT_EQ(texts.lower, Attributes() +
                               "<color=#87cefa>Requirement</color>\n"
                               "Brawler Male Swordsman Male\n"
                               "Both(Neutral)\n"
                               "<color=white>Pow: 10</color>\n"
                               "<color=white>Dex: 5</color>\n"
                               "\n" +
                               Tail());
}

TEST_F(ItemTexts, AWeaponWhoseRequirementsAreNotMet) {
    // The class is wrong, level 4 is below 5 and Pow 9 is below 10, so these three turn red. Dex
    // stays at 5 and white, which shows that each stat is judged on its own.
    own->logic.CharData->Class = CharacterClassEnum::ArcherFemale;
    own->logic.CharData->Level = 4;
    own->logic.SumStats.Pow = 9;
    const auto texts = UserInterface::GetItemTexts(Slot(Gauntlet));
    EXPECT_EQ(texts.upper, "<color=#98fb98>Iron Gauntlet</color>\n<color=red>Level: 5</color>");
    // The red class list keeps a space before its closing tag, while the list in the met case ends
    // without one.
    EXPECT_EQ(texts.lower, Attributes() +
                               "<color=#87cefa>Requirement</color>\n"
                               "<color=red>Brawler Male Swordsman Male </color>\n"
                               "Both(Neutral)\n"
                               "<color=red>Pow: 10</color>\n"
                               "<color=white>Dex: 5</color>\n"
                               "\n" +
                               Tail());
}

TEST_F(ItemTexts, APotion) {
    const auto texts = UserInterface::GetItemTexts(Slot(Potion));
    // The line break after the name stays even though no level follows it.
    EXPECT_EQ(texts.upper, "<color=#98fb98>item1</color>\n");
    EXPECT_EQ(texts.lower,
              "<color=#87cefa>Attribute</color>\n"
              "Attack Distance:1\n"
              "Set Type:Nothing\n"
              "Type:Nothing\n"
              "<color=#ffa500>SP Usage:2</color>\n"
              "<color=#87cefa>Requirement</color>\n"
              "All\n"
              "Both(Neutral)\n"
              "Unavailable\n"
              "<color=#87cefa>Status</color>\n[Usable]\n\n"
              "<color=#d3d3d3>Costume:False</color>\n"
              "<color=#d3d3d3>Shop Trade:False</color>\n"
              "Ground Discard:True\n"
              "<color=#d3d3d3>Store in Storage:False</color>\n"
              "<color=#d3d3d3>User Trade:False</color>\n"
              "<color=#d3d3d3>Garbage:False</color>\n");
}

TEST_F(ItemTexts, AShopItemHasNoInstanceAndSoNoGrade) {
    // Slot can't serve here, because it fills the inventory and writes through ItemInfo. The name
    // and level have to come from the definition alone.
    holder->inventoryNPC->GetSlots()[0].UpdateSlot(table->GetItemObject(Gauntlet, 0)->CreateItem(),
                                                   1, 0);
    const auto texts = UserInterface::GetItemTexts(holder->inventoryNPC->GetSlots()[0]);
    EXPECT_EQ(texts.upper, "<color=#98fb98>Iron Gauntlet</color>\nLevel: 5");
}

TEST_F(ItemTexts, WearablesWithoutStatsOrAllowedClasses) {
    const auto& hood = *table->GetItemObject(Hood, 0);
    EXPECT_EQ(UserInterface::GetItemStatsRequirements(hood), "Unavailable");
    // No class may wear it: only the red markup around nothing, for every player.
    EXPECT_EQ(UserInterface::GetItemClassRequirements(hood), "<color=red></color>");
    EXPECT_EQ(UserInterface::GetItemLevelRequirements(hood), "");
    const std::string lower = UserInterface::GetItemInformation(Slot(Hood));
    // The trailing line break makes 7 the whole value, so 70 wouldn't match. "Attack:" with its
    // colon can't match "Attack Distance", hence the two separate absence checks.
    EXPECT_NE(lower.find("Defense:7\n"), std::string::npos);
    EXPECT_EQ(lower.find("Attack Distance"), std::string::npos);
    EXPECT_EQ(lower.find("Attack:"), std::string::npos);
}

}  // namespace
