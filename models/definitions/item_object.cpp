/*
 * Answers the item rules by handing this definition's fields to ItemRules, so the formulas are
 * kept there and not here.
 */
#include "models/definitions/item_object.h"

#include "models/items/item_rules.h"

namespace ZOR::Mobile::GameEntitiesDTM {

using GameModels::Item::ItemRules;

std::uint16_t ItemObject::GETAPPLYNUM() const {
    return ItemRules::GetApplyNum(type, volume);
}

std::uint32_t ItemObject::GETSELLPRICE(std::uint16_t turnNum) const {
    // turnNum comes from the caller because a definition holds no count of its own.
    return ItemRules::GetSellPrice(stackable, maxPile, type, volume, SellPrice, turnNum);
}

bool ItemObject::ISPILE() const {
    return ItemRules::IsPile(stackable, maxPile);
}

Item ItemObject::CreateItem() const {
    return Item(*this);
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
