#pragma once

#include <cstdint>

#include "models/enums/character_enums.h"
#include "models/enums/item_enums.h"
#include "models/items/item_definition_parts.h"
#include "models/shared/class_requirement_flag.h"

namespace ZOR::Mobile::GameModels::Item {

// The rules every item definition follows, over the definition's values; shared by the
// definition record and the client's definition asset.
struct ItemRules {
    // Uses one item gives: Volume for talismans and arrows, else 1.
    static std::uint16_t GetApplyNum(Enumerators::ItemTypeEnum type, std::uint16_t volume);
    // Price of turnNum items when sold.
    static std::uint32_t GetSellPrice(bool stackable, std::uint16_t maxPile,
                                      Enumerators::ItemTypeEnum type, std::uint16_t volume,
                                      std::uint32_t sellPrice, std::uint16_t turnNum);
    static bool IsPile(bool stackable, std::uint16_t maxPile) { return stackable && maxPile > 1; }
    static bool IsTimeLimit(const ItemFlagsObject& flags, const ItemExpiration& expiration);
    // Only the four playable male/female classes have a flag; every other value is refused.
    static bool CanEquip(const ClassRequirementFlag& requirements,
                         Enumerators::CharacterClassEnum characterClass);
};

}  // namespace ZOR::Mobile::GameModels::Item
