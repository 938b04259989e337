/*
 * Translates simple equipment slots and container slots into wear positions, and builds from them
 * the list of what each class may equip. The list starts with seven uniform entries, one per
 * simple slot, and then the two hand entries are adjusted to the class. The two slot enumerations
 * number their slots differently, simple slot 1 being the right hand and container slot 1 the
 * upper body, so a value of one must not be cast to the other.
 */
#include "models/helpers/item_helper.h"

#include <stdexcept>

namespace ZOR::Mobile::Helper {

using Enumerators::CharacterClassEnum;
using Enumerators::ItemAttackType;
using Enumerators::ItemSlotEnum;
using Enumerators::ItemTypeEnum;
using Enumerators::SimpleSlotEnum;
using Enumerators::WearPositionEnum;

namespace {

constexpr const char* kInvalidSimpleSlot = "Invalid simple slot enum index value!";

}  // namespace

// Both hands share the Handheld position, so the result alone does not tell right from left;
// GetItemSlotBySimpleSlot keeps them apart.
WearPositionEnum ItemHelper::GetWearPositionBySimpleSlot(SimpleSlotEnum simpleSlotEnum) {
    switch (static_cast<int>(simpleSlotEnum)) {
        case 0:
            return WearPositionEnum::HeadGear;
        case 1:
        case 2:
            return WearPositionEnum::Handheld;
        case 3:
            return WearPositionEnum::UpperBody;
        case 4:
            return WearPositionEnum::LowerBody;
        case 5:
            return WearPositionEnum::Foot;
        case 6:
            return WearPositionEnum::Hand;
        default:
            throw std::invalid_argument(kInvalidSimpleSlot);
    }
}

// The cases reorder rather than copy the number: simple slot 3 leads to Upper, which is not
// container slot 3, the one GetWearPosition treats as Hand.
ItemSlotEnum ItemHelper::GetItemSlotBySimpleSlot(SimpleSlotEnum simpleSlotEnum) {
    switch (static_cast<int>(simpleSlotEnum)) {
        case 0:
            return ItemSlotEnum::HeadGear;
        case 1:
            return ItemSlotEnum::RightHand;
        case 2:
            return ItemSlotEnum::LeftHand;
        case 3:
            return ItemSlotEnum::Upper;
        case 4:
            return ItemSlotEnum::Lower;
        case 5:
            return ItemSlotEnum::Foot;
        case 6:
            return ItemSlotEnum::Hand;
        default:
            throw std::invalid_argument(kInvalidSimpleSlot);
    }
}

// Several slots can share a position, as 9 and 10 do for rings, so the mapping cannot be reversed.
WearPositionEnum ItemHelper::GetWearPosition(ItemSlotEnum itemSlotEnum) {
    switch (static_cast<int>(itemSlotEnum)) {
        case 0:
            return WearPositionEnum::HeadGear;
        case 1:
            return WearPositionEnum::UpperBody;
        case 2:
            return WearPositionEnum::LowerBody;
        case 3:
            return WearPositionEnum::Hand;
        case 4:
            return WearPositionEnum::Foot;
        case 5:
        case 6:
        case 11:
        case 12:
            return WearPositionEnum::Handheld;
        case 7:
            return WearPositionEnum::Necklace;
        case 8:
            return WearPositionEnum::Bracelet;
        case 9:
        case 10:
            return WearPositionEnum::Ring;
        default:
            // An unknown slot yields Nothing here, whereas the simple-slot lookups raise, so
            // callers must test the result instead of catching.
            return WearPositionEnum::Nothing;
    }
}

std::vector<GameModels::Item::ItemSlotRequirement> ItemHelper::GetEquipmentSlotRequirement(
    CharacterClassEnum characterClass) {
    std::vector<ItemTypeEnum> leftHand;
    std::vector<ItemAttackType> rightHand;
    // The class is settled before any entry is built, so an unknown one raises without a partial
    // list.
    switch (characterClass) {
        case CharacterClassEnum::BrawlerMale:
        case CharacterClassEnum::BrawlerFemale:
            leftHand = {ItemTypeEnum::Disable};
            rightHand = {ItemAttackType::Gaunt, ItemAttackType::Dagger, ItemAttackType::Stick};
            break;
        case CharacterClassEnum::SwordsmanMale:
        case CharacterClassEnum::SwordsmanFemale:
            leftHand = {ItemTypeEnum::Disable};
            rightHand = {ItemAttackType::Sword, ItemAttackType::Blade, ItemAttackType::Dagger,
                         ItemAttackType::Stick};
            break;
        case CharacterClassEnum::ArcherFemale:
        case CharacterClassEnum::ArcherMale:
            leftHand = {ItemTypeEnum::Arrow};
            rightHand = {ItemAttackType::Bow, ItemAttackType::Dagger, ItemAttackType::Stick};
            break;
        case CharacterClassEnum::ShamanFemale:
        case CharacterClassEnum::ShamanMale:
            leftHand = {ItemTypeEnum::Talisman};
            rightHand = {ItemAttackType::Spear, ItemAttackType::Dagger, ItemAttackType::Stick};
            break;
        default:
            throw std::invalid_argument("characterClass");
    }
    std::vector<GameModels::Item::ItemSlotRequirement> requirements;
    // The bound matches the slots 0 to 6 that GetWearPositionBySimpleSlot accepts; an eighth round
    // would raise. Appending in slot order makes the position in the vector equal the slot number,
    // which the hand adjustments below depend on.
    for (int slot = 0; slot < 7; ++slot) {
        GameModels::Item::ItemSlotRequirement requirement;
        requirement.AllowedItems = {ItemTypeEnum::WearableItem};
        requirement.ItemPositions = {
            GetWearPositionBySimpleSlot(static_cast<SimpleSlotEnum>(slot))};
        requirement.ItemAttackTypes = {ItemAttackType::Nothing};
        requirements.push_back(std::move(requirement));
    }
    // Each hand has a different field replaced. For an archer the left hand allows only Arrow
    // items and keeps the attack type Nothing, while the right hand still allows WearableItem but
    // takes the attack types Bow, Dagger and Stick.
    requirements[static_cast<int>(SimpleSlotEnum::LeftHand)].AllowedItems = leftHand;
    requirements[static_cast<int>(SimpleSlotEnum::RightHand)].ItemAttackTypes = rightHand;
    return requirements;
}

}  // namespace ZOR::Mobile::Helper
