/*
 * Holds the editor's values for one item definition and offers them in two ways: as public fields,
 * and through the IItem accessors, which pass many of the same fields by value. JsonProperties
 * points straight at the fields, so values placed through it do not go through the setters. The
 * rule methods store no result and work from the current fields at each call. CreateItem makes a
 * slot that takes over only the identifier, so the definition has to be looked up again through
 * that identifier.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include "models/data/json_property.h"
#include "models/definitions/entity_item.h"
#include "models/definitions/item_random_value_object.h"
#include "models/enums/item_enums.h"
#include "models/items/i_item.h"
#include "models/items/item_definition_parts.h"
#include "models/shared/char_stats.h"
#include "models/shared/class_requirement_flag.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// One item definition as the editor sets it; read-only at run time. Pictures, ground models
// and look pieces are held by resource path.
class ItemObject final : public GameModels::Item::IItem {
public:
    // Built by Item's default constructor, so a definition whose identifier was never set has
    // 65535 in both halves, which ItemScptTable refuses to look up. That constructor also
    // allocates an ItemInfo, and a copy of the definition shares it. Unqualified Item is the slot
    // class of this namespace, while GameModels::Item is a namespace.
    Item data;  // the definition's identifier in its two halves
    std::string Name;
    // Eight bits wide, so 255 is the highest level that fits.
    std::uint8_t ItemLevel = 1;
    std::uint32_t BuyPrice = 1;
    // Starts at 1 like BuyPrice, so zero is not the mark of an unset price. GETSELLPRICE uses it
    // as one input beside the type, the volume, the pile settings and the caller's turnNum.
    std::uint32_t SellPrice = 1;  // price of one item when sold
    std::int16_t specId = 0;
    bool isGenEnable = false;
    GameModels::Item::ItemFlagsObject flags;
    GameModels::Item::ItemExpiration expiration;
    GameModels::ClassRequirementFlag characterClassRequirements;
    GameModels::Item::UpgradeSettings upgradeSettings;
    std::string IconSource;         // resource path of the inventory icon
    std::string IconFieldSource;    // resource path of the ground model
    std::string characterDisplay;   // resource path of the male look piece
    std::string characterDisplayF;  // resource path of the female look piece
    // Shared and const: several definitions can point to one set, and none can change it through
    // this pointer. It is null until set and has no entry in JsonProperties, so test it before
    // use.
    std::shared_ptr<const ItemRandomValueObject> randomOption;
    GameModels::PAData damage;
    // Signed, unlike the prices and the attack range, so this value and the two rates below can be
    // negative.
    std::int16_t defense = 0;
    std::int16_t hitRate = 0;
    std::int16_t avoidRate = 0;
    GameModels::Item::ItemStateBlow blow;
    // Starts at 1, the value that leaves a product unchanged.
    float expMultiple = 1.0f;
    GameModels::Resistance elements;
    // ISINSTANCE returns this flag alone, while ISPILE and GETSELLPRICE pass it to ItemRules
    // together with maxPile. A change here therefore reaches all three methods.
    bool stackable = false;
    Enumerators::ItemTypeEnum type = Enumerators::ItemTypeEnum::Food;
    Enumerators::WearPositionEnum wearPosition = Enumerators::WearPositionEnum::Nothing;
    Enumerators::ItemAttackType attackType = Enumerators::ItemAttackType::Nothing;
    std::uint16_t attackRange = 1;
    // Starts at 2, so a definition that needs none must set 0 explicitly.
    std::uint16_t requiredSP = 2;
    GameModels::SNativeID skillScroll;
    // This flag and the five after it are independent. No setter here touches a second one, so
    // code that changes how an item is held has to keep the six consistent itself.
    bool twoHanded = false;
    bool bigHanded = false;
    bool broom = false;
    bool rightHand = false;
    bool leftHand = false;
    bool bothHand = false;
    std::string description;
    // The consumable kind is held apart from type, and SetType leaves it as it was.
    Enumerators::ItemConsumableTypeEnum consumableType =
        Enumerators::ItemConsumableTypeEnum::ITEM_DRUG_NONE;
    std::uint16_t maxPile = 1;
    // GETAPPLYNUM reads this together with type, since the same number stands for different things
    // in different types.
    std::uint16_t volume = 0;  // amount restored; uses per item for arrows and talismans
    bool ratioVolume = false;
    std::vector<std::string> boneNames;
    std::vector<std::string> boneNamesF;
    GameModels::Item::ItemQuestion itemQuestion;
    GameModels::CharStats requiredStats;
    GameModels::PAData requiredLevel;

    ItemObject() = default;

    // Item rules over this definition's values.
    std::uint16_t GETAPPLYNUM() const override;
    std::uint32_t GETSELLPRICE(std::uint16_t turnNum) const override;
    bool ISPILE() const override;
    // Does not consult maxPile, so a stackable definition with a maxPile of 1 still returns true.
    bool ISINSTANCE() const override { return stackable; }

    // A new slot reference to this definition, holding no instance.
    Item CreateItem() const;

    // Returns a copy, so changing a field of the result leaves the definition as it is. To change
    // one flag, take the copy, edit it and hand it back to SetFlags. The same holds for the other
    // accessors below that return a struct.
    GameModels::Item::ItemFlagsObject GetFlags() const override { return flags; }
    // The setters write to the definition itself, so everyone who holds the same shared definition
    // sees the new value. Slots made earlier by CreateItem carry only the identifier and are not
    // touched.
    void SetFlags(const GameModels::Item::ItemFlagsObject& value) override { flags = value; }
    GameModels::Item::ItemExpiration GetExpiration() const override { return expiration; }
    void SetExpiration(const GameModels::Item::ItemExpiration& value) override {
        expiration = value;
    }
    GameModels::ClassRequirementFlag GetCharacterClassRequirements() const override {
        return characterClassRequirements;
    }
    void SetCharacterClassRequirements(const GameModels::ClassRequirementFlag& value) override {
        characterClassRequirements = value;
    }
    GameModels::Item::UpgradeSettings GetUpgradeSettings() const override {
        return upgradeSettings;
    }
    void SetUpgradeSettings(const GameModels::Item::UpgradeSettings& value) override {
        upgradeSettings = value;
    }
    Enumerators::ItemTypeEnum GetType() const override { return type; }
    // Stores the value alone. GETAPPLYNUM and GETSELLPRICE use the new type at their next call,
    // with volume read as it stands, so the two may have to be changed together.
    void SetType(Enumerators::ItemTypeEnum value) override { type = value; }
    GameModels::PAData GetDamage() const override { return damage; }
    void SetDamage(const GameModels::PAData& value) override { damage = value; }
    std::int16_t GetDefense() const override { return defense; }
    void SetDefense(std::int16_t value) override { defense = value; }
    std::int16_t GetHitRate() const override { return hitRate; }
    void SetHitRate(std::int16_t value) override { hitRate = value; }
    std::int16_t GetAvoidRate() const override { return avoidRate; }
    void SetAvoidRate(std::int16_t value) override { avoidRate = value; }
    GameModels::Item::ItemStateBlow GetBlow() const override { return blow; }
    void SetBlow(const GameModels::Item::ItemStateBlow& value) override { blow = value; }
    GameModels::Item::ItemQuestion GetItemQuestion() const override { return itemQuestion; }
    void SetItemQuestion(const GameModels::Item::ItemQuestion& value) override {
        itemQuestion = value;
    }
    GameModels::CharStats GetRequiredStats() const override { return requiredStats; }
    void SetRequiredStats(const GameModels::CharStats& value) override { requiredStats = value; }
    GameModels::PAData GetRequiredLevel() const override { return requiredLevel; }
    void SetRequiredLevel(const GameModels::PAData& value) override { requiredLevel = value; }
    bool GetTwoHanded() const override { return twoHanded; }
    void SetTwoHanded(bool value) override { twoHanded = value; }
    bool GetBigHanded() const override { return bigHanded; }
    void SetBigHanded(bool value) override { bigHanded = value; }
    bool GetBroom() const override { return broom; }
    void SetBroom(bool value) override { broom = value; }
    bool GetRightHand() const override { return rightHand; }
    void SetRightHand(bool value) override { rightHand = value; }
    bool GetLeftHand() const override { return leftHand; }
    void SetLeftHand(bool value) override { leftHand = value; }
    bool GetBothHand() const override { return bothHand; }
    void SetBothHand(bool value) override { bothHand = value; }
    Enumerators::ItemAttackType GetAttackType() const override { return attackType; }
    void SetAttackType(Enumerators::ItemAttackType value) override { attackType = value; }
    std::uint16_t GetAttackRange() const override { return attackRange; }
    void SetAttackRange(std::uint16_t value) override { attackRange = value; }
    std::uint16_t GetRequiredSP() const override { return requiredSP; }
    void SetRequiredSP(std::uint16_t value) override { requiredSP = value; }
    GameModels::Resistance GetElements() const override { return elements; }
    void SetElements(const GameModels::Resistance& value) override { elements = value; }

    static auto JsonProperties() {
        using R = ItemObject;
        using Json::Member;
        // Each string is a key and each pointer the field it belongs to. The list covers the
        // public fields except randomOption, and a new field stays out of it until it gets an
        // entry. The first entry is nested: Item has a list of its own that names mainId, subId
        // and the rest.
        return std::tuple{Member("data", &R::data),
                          Member("Name", &R::Name),
                          Member("ItemLevel", &R::ItemLevel),
                          Member("BuyPrice", &R::BuyPrice),
                          Member("SellPrice", &R::SellPrice),
                          Member("specId", &R::specId),
                          Member("isGenEnable", &R::isGenEnable),
                          Member("flags", &R::flags),
                          Member("expiration", &R::expiration),
                          Member("characterClassRequirements", &R::characterClassRequirements),
                          Member("upgradeSettings", &R::upgradeSettings),
                          Member("IconSource", &R::IconSource),
                          Member("IconFieldSource", &R::IconFieldSource),
                          Member("characterDisplay", &R::characterDisplay),
                          Member("characterDisplayF", &R::characterDisplayF),
                          Member("damage", &R::damage),
                          Member("defense", &R::defense),
                          Member("hitRate", &R::hitRate),
                          Member("avoidRate", &R::avoidRate),
                          Member("blow", &R::blow),
                          Member("expMultiple", &R::expMultiple),
                          Member("elements", &R::elements),
                          Member("stackable", &R::stackable),
                          Member("type", &R::type),
                          Member("wearPosition", &R::wearPosition),
                          Member("attackType", &R::attackType),
                          Member("attackRange", &R::attackRange),
                          Member("requiredSP", &R::requiredSP),
                          Member("skillScroll", &R::skillScroll),
                          Member("twoHanded", &R::twoHanded),
                          Member("bigHanded", &R::bigHanded),
                          Member("broom", &R::broom),
                          Member("rightHand", &R::rightHand),
                          Member("leftHand", &R::leftHand),
                          Member("bothHand", &R::bothHand),
                          Member("description", &R::description),
                          Member("consumableType", &R::consumableType),
                          Member("maxPile", &R::maxPile),
                          Member("volume", &R::volume),
                          Member("ratioVolume", &R::ratioVolume),
                          Member("boneNames", &R::boneNames),
                          Member("boneNamesF", &R::boneNamesF),
                          Member("itemQuestion", &R::itemQuestion),
                          Member("requiredStats", &R::requiredStats),
                          Member("requiredLevel", &R::requiredLevel)};
    }
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
