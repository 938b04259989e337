#pragma once

#include <tuple>

#include "models/data/shared_records_json.h"
#include "models/items/item.h"
#include "models/items/item_root.h"

// JSON form of the item data file: the root and every item definition, keyed by the records'
// member names (read without regard to case, as the exported file writes them).
namespace ZOR::Mobile::Json {

template <>
struct JsonRecord<GameModels::Item::Item> {
    static auto Properties() {
        using R = GameModels::Item::Item;
        return std::tuple{Member("Data", &R::Data),
                          Member("Flags", &R::Flags),
                          Member("CharacterClassRequirements", &R::CharacterClassRequirements),
                          Member("Expiration", &R::Expiration),
                          Member("UpgradeSettings", &R::UpgradeSettings),
                          Member("SpecId", &R::SpecId),
                          Member("IsGenEnable", &R::IsGenEnable),
                          Member("Name", &R::Name),
                          Member("ItemLevel", &R::ItemLevel),
                          Member("BuyPrice", &R::BuyPrice),
                          Member("SellPrice", &R::SellPrice),
                          Member("Stackable", &R::Stackable),
                          Member("Type", &R::Type),
                          Member("WearPosition", &R::WearPosition),
                          Member("AttackType", &R::AttackType),
                          Member("SkillScroll", &R::SkillScroll),
                          Member("ConsumableType", &R::ConsumableType),
                          Member("MaxPile", &R::MaxPile),
                          Member("Volume", &R::Volume),
                          Member("RatioVolume", &R::RatioVolume),
                          Member("ItemQuestion", &R::ItemQuestion),
                          Member("RequiredStats", &R::RequiredStats),
                          Member("RequiredLevel", &R::RequiredLevel),
                          Member("HideFlags", &R::HideFlags),
                          Member("HitRate", &R::HitRate),
                          Member("AvoidRate", &R::AvoidRate),
                          Member("Defense", &R::Defense),
                          Member("Damage", &R::Damage),
                          Member("AttackRange", &R::AttackRange),
                          Member("RequiredSP", &R::RequiredSP),
                          Member("Blow", &R::Blow),
                          Member("ExpMultiple", &R::ExpMultiple),
                          Member("Elements", &R::Elements),
                          Member("TwoHanded", &R::TwoHanded),
                          Member("BigHanded", &R::BigHanded),
                          Member("Broom", &R::Broom),
                          Member("RightHand", &R::RightHand),
                          Member("LeftHand", &R::LeftHand),
                          Member("BothHand", &R::BothHand)};
    }
};

template <>
struct JsonRecord<GameModels::Item::ItemRoot> {
    static auto Properties() {
        using R = GameModels::Item::ItemRoot;
        return std::tuple{Member("GetItemObjectsList", &R::GetItemObjectsList)};
    }
};

}  // namespace ZOR::Mobile::Json
