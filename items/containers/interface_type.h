#pragma once

#include <cstdint>

namespace items {

// Container numbering shared with the server's ItemSlotTypeEnum.
enum class InterfaceType : std::uint8_t {
    Inventory = 0,
    Equipment = 1,
    Chest = 2,
    InventoryHotkey = 3,
    Npc = 4,
    Skill = 5,
    SkillHotkey = 6,
    Trade = 7,
    Vend = 8,
    TradeClient = 9,
    ItemUpgrade = 10,
    VendClient = 11,
    Locker = 12,
    LockerGuild = 13,
};

}  // namespace items
