/*
 * Defines the records from which CharacterSetDatum builds its lists of starting equipment and
 * starting inventory. The two item records share the same upgrade and element parts, and differ in
 * that equipment also names the slot it goes into.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/enums/item_enums.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// Attack and defense upgrade grades of a starting item.
struct DefaultCharSetUpgrade {
    // Grades are 8-bit, so 255 is the highest value; the grade limits in DefaultCharSet are 16-bit
    // and can exceed it.
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;

    static auto JsonProperties() {
        using R = DefaultCharSetUpgrade;
        using Json::Member;
        return std::tuple{Member("Attack", &R::Attack), Member("Defense", &R::Defense)};
    }
};

// One piece of a new character's starting equipment.
struct DefaultCharSetPutOnItem {
    // HeadGear is also the starting value, so an entry whose position was never set looks the same
    // as one meant for that slot.
    Enumerators::ItemSlotEnum Position = Enumerators::ItemSlotEnum::HeadGear;  // equipment slot
    SNativeID Item;
    std::uint16_t Quantity = 0;
    DefaultCharSetUpgrade Upgrade;
    GameModels::Resistance Element;

    static auto JsonProperties() {
        using R = DefaultCharSetPutOnItem;
        using Json::Member;
        return std::tuple{Member("Position", &R::Position), Member("Item", &R::Item),
                          Member("Quantity", &R::Quantity), Member("Upgrade", &R::Upgrade),
                          Member("Element", &R::Element)};
    }
};

// One item of a new character's starting inventory.
struct DefaultCharSetInventory {
    SNativeID Item;
    // Starts at 0, so an entry given only an item identifier still has no quantity.
    std::uint16_t Quantity = 0;
    DefaultCharSetUpgrade Upgrade;
    GameModels::Resistance Element;

    static auto JsonProperties() {
        using R = DefaultCharSetInventory;
        using Json::Member;
        return std::tuple{Member("Item", &R::Item), Member("Quantity", &R::Quantity),
                          Member("Upgrade", &R::Upgrade), Member("Element", &R::Element)};
    }
};

}  // namespace ZOR::Mobile::GameModels
