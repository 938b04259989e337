#pragma once

#include <vector>

#include "models/enums/character_enums.h"
#include "models/enums/item_enums.h"
#include "models/items/item_slot_requirement.h"

namespace ZOR::Mobile::Helper {

// Maps the seven simple equipment slots to wear positions and container slots, and builds the
// per-class equipment requirements.
class ItemHelper {
public:
    // Raise std::invalid_argument("Invalid simple slot enum index value!") for Size and above.
    static Enumerators::WearPositionEnum GetWearPositionBySimpleSlot(
        Enumerators::SimpleSlotEnum simpleSlotEnum);
    static Enumerators::ItemSlotEnum GetItemSlotBySimpleSlot(
        Enumerators::SimpleSlotEnum simpleSlotEnum);

    static Enumerators::WearPositionEnum GetWearPosition(Enumerators::ItemSlotEnum itemSlotEnum);

    // One requirement per simple slot in slot order; raises std::invalid_argument naming
    // "characterClass" for anything but the eight playable classes.
    static std::vector<GameModels::Item::ItemSlotRequirement> GetEquipmentSlotRequirement(
        Enumerators::CharacterClassEnum characterClass);
};

}  // namespace ZOR::Mobile::Helper
