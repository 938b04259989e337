/*
 * Stores an item definition in public fields with defaults and exposes many of them through the
 * IItem accessors. Those accessors are plain reads and writes: no setter checks its value or
 * adjusts another field. The derived answers, such as uses per item, selling price and piling,
 * hand the current fields to ItemRules on each call, so nothing is cached and an edited field
 * counts at once. Fields without an accessor in IItem, such as Name, WearPosition and MaxPile, can
 * be reached only by code that holds an Item.
 */
#pragma once

#include <cstdint>
#include <string>

#include "models/enums/item_enums.h"
#include "models/items/i_item.h"
#include "models/items/item_definition_parts.h"
#include "models/shared/char_stats.h"
#include "models/shared/class_requirement_flag.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels::Item {

// One item definition as stored in the item data file.
struct Item final : IItem {
    // Identifier of this definition; ToString prints it in parentheses after the name.
    SNativeID Data;
    // Two flags matter to the methods of this record: trade decides IsEXCHANGE, and expiry decides
    // whether Expiration is looked at.
    ItemFlagsObject Flags;
    // Read by IItem::CanEquip through the getter; it holds one flag for each class that may be
    // allowed.
    ClassRequirementFlag CharacterClassRequirements;
    // Has an effect in IsTIMELIMIT only while Flags.expiry is set.
    ItemExpiration Expiration;
    // The type is written with its namespace because the member has the same name and hides the
    // type inside this struct. ItemQuestion below needs the same spelling, as do their accessors.
    GameModels::Item::UpgradeSettings UpgradeSettings;
    std::int16_t SpecId = 0;
    bool IsGenEnable = false;
    std::string Name;
    std::uint16_t ItemLevel = 0;
    std::uint32_t BuyPrice = 0;
    // For a pile of arrows or talismans this is the price of Volume uses, not of one use, since
    // GETSELLPRICE divides by the uses. For other piled items it is the price of one piece.
    std::uint32_t SellPrice = 0;
    // Not enough for piling by itself: MaxPile must also be at least 2.
    bool Stackable = false;
    Enumerators::ItemTypeEnum Type = Enumerators::ItemTypeEnum::Food;
    // Compared with a slot's ItemPositions when ItemSlot::CanPlaceInSlot is given this definition,
    // together with Type and AttackType.
    Enumerators::WearPositionEnum WearPosition = Enumerators::WearPositionEnum::Nothing;
    Enumerators::ItemAttackType AttackType = Enumerators::ItemAttackType::Nothing;
    SNativeID SkillScroll;
    Enumerators::ItemConsumableTypeEnum ConsumableType =
        Enumerators::ItemConsumableTypeEnum::ITEM_DRUG_NONE;
    // With 0 or 1 the item does not pile, even if Stackable is set, and GETSELLPRICE then returns
    // SellPrice unchanged whatever the count.
    std::uint16_t MaxPile = 0;
    // Amount a consumable restores; for arrows and talismans the uses one item gives.
    std::uint16_t Volume = 0;
    // Volume is a percentage of the gauge's maximum.
    bool RatioVolume = false;
    GameModels::Item::ItemQuestion ItemQuestion;
    CharStats RequiredStats;
    PAData RequiredLevel;
    // Carried for the data file; no rule reads it.
    std::int32_t HideFlags = 0;
    std::int16_t HitRate = 0;
    std::int16_t AvoidRate = 0;
    std::int16_t Defense = 0;
    PAData Damage;
    std::uint16_t AttackRange = 0;
    std::uint16_t RequiredSP = 0;
    ItemStateBlow Blow;
    float ExpMultiple = 0;
    Resistance Elements;
    bool TwoHanded = false;
    bool BigHanded = false;
    bool Broom = false;
    bool RightHand = false;
    bool LeftHand = false;
    bool BothHand = false;

    ItemFlagsObject GetFlags() const override { return Flags; }
    void SetFlags(const ItemFlagsObject& value) override { Flags = value; }
    ItemExpiration GetExpiration() const override { return Expiration; }
    void SetExpiration(const ItemExpiration& value) override { Expiration = value; }
    ClassRequirementFlag GetCharacterClassRequirements() const override {
        return CharacterClassRequirements;
    }
    void SetCharacterClassRequirements(const ClassRequirementFlag& value) override {
        CharacterClassRequirements = value;
    }
    GameModels::Item::UpgradeSettings GetUpgradeSettings() const override {
        return UpgradeSettings;
    }
    void SetUpgradeSettings(const GameModels::Item::UpgradeSettings& value) override {
        UpgradeSettings = value;
    }
    Enumerators::ItemTypeEnum GetType() const override { return Type; }
    void SetType(Enumerators::ItemTypeEnum value) override { Type = value; }
    PAData GetDamage() const override { return Damage; }
    void SetDamage(const PAData& value) override { Damage = value; }
    std::int16_t GetDefense() const override { return Defense; }
    void SetDefense(std::int16_t value) override { Defense = value; }
    std::int16_t GetHitRate() const override { return HitRate; }
    void SetHitRate(std::int16_t value) override { HitRate = value; }
    std::int16_t GetAvoidRate() const override { return AvoidRate; }
    void SetAvoidRate(std::int16_t value) override { AvoidRate = value; }
    ItemStateBlow GetBlow() const override { return Blow; }
    void SetBlow(const ItemStateBlow& value) override { Blow = value; }
    GameModels::Item::ItemQuestion GetItemQuestion() const override { return ItemQuestion; }
    void SetItemQuestion(const GameModels::Item::ItemQuestion& value) override {
        ItemQuestion = value;
    }
    CharStats GetRequiredStats() const override { return RequiredStats; }
    void SetRequiredStats(const CharStats& value) override { RequiredStats = value; }
    PAData GetRequiredLevel() const override { return RequiredLevel; }
    void SetRequiredLevel(const PAData& value) override { RequiredLevel = value; }
    bool GetTwoHanded() const override { return TwoHanded; }
    void SetTwoHanded(bool value) override { TwoHanded = value; }
    bool GetBigHanded() const override { return BigHanded; }
    void SetBigHanded(bool value) override { BigHanded = value; }
    bool GetBroom() const override { return Broom; }
    void SetBroom(bool value) override { Broom = value; }
    bool GetRightHand() const override { return RightHand; }
    void SetRightHand(bool value) override { RightHand = value; }
    bool GetLeftHand() const override { return LeftHand; }
    void SetLeftHand(bool value) override { LeftHand = value; }
    bool GetBothHand() const override { return BothHand; }
    void SetBothHand(bool value) override { BothHand = value; }
    Enumerators::ItemAttackType GetAttackType() const override { return AttackType; }
    void SetAttackType(Enumerators::ItemAttackType value) override { AttackType = value; }
    std::uint16_t GetAttackRange() const override { return AttackRange; }
    void SetAttackRange(std::uint16_t value) override { AttackRange = value; }
    std::uint16_t GetRequiredSP() const override { return RequiredSP; }
    void SetRequiredSP(std::uint16_t value) override { RequiredSP = value; }
    Resistance GetElements() const override { return Elements; }
    void SetElements(const Resistance& value) override { Elements = value; }

    // An arrow with Volume 100 gives 100, while a Food item with the same Volume gives 1, because
    // there Volume means the amount restored.
    std::uint16_t GETAPPLYNUM() const override { return ItemRules::GetApplyNum(Type, Volume); }
    // turnNum is the count held by the instance being sold; the definition does not know it, so
    // the caller supplies it.
    std::uint32_t GETSELLPRICE(std::uint16_t turnNum) const override {
        return ItemRules::GetSellPrice(Stackable, MaxPile, Type, Volume, SellPrice, turnNum);
    }
    // Stackable with MaxPile 1 gives false, with MaxPile 2 true.
    bool ISPILE() const override { return ItemRules::IsPile(Stackable, MaxPile); }
    bool ISINSTANCE() const override { return Stackable; }
    // Depends on the trade flag alone; the sell and drop flags play no part.
    bool IsEXCHANGE() const { return Flags.trade; }
    // "Name (MainId/SubId)".
    std::string ToString() const { return Name + " (" + Data.ToString() + ")"; }
};

}  // namespace ZOR::Mobile::GameModels::Item
