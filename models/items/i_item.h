/*
 * Presents an item definition as pairs of virtual getters and setters, so rule code can work with
 * a definition class without knowing how it stores its values. The interface holds no data itself.
 * Two answers are worked out here by passing getter results to ItemRules: the time limit, which an
 * implementer may override, and the class check, which it cannot. Uses per item, selling price and
 * piling are left to the implementer.
 */
#pragma once

#include <cstdint>

#include "models/enums/character_enums.h"
#include "models/enums/item_enums.h"
#include "models/items/item_definition_parts.h"
#include "models/items/item_rules.h"
#include "models/shared/char_stats.h"
#include "models/shared/class_requirement_flag.h"
#include "models/shared/pa_data.h"
#include "models/shared/resistance.h"

namespace ZOR::Mobile::GameModels::Item {

// An item definition as the character rule engine reads it.
class IItem {
public:
    // Virtual so that deleting an implementer through an IItem pointer runs the implementer's
    // destructor too.
    virtual ~IItem() = default;

    // Getters return by value, so editing the result leaves the definition as it was. To change
    // one flag, get the object, alter it and pass it back to the setter.
    virtual ItemFlagsObject GetFlags() const = 0;
    virtual void SetFlags(const ItemFlagsObject& value) = 0;
    virtual ItemExpiration GetExpiration() const = 0;
    virtual void SetExpiration(const ItemExpiration& value) = 0;
    virtual ClassRequirementFlag GetCharacterClassRequirements() const = 0;
    virtual void SetCharacterClassRequirements(const ClassRequirementFlag& value) = 0;
    virtual UpgradeSettings GetUpgradeSettings() const = 0;
    virtual void SetUpgradeSettings(const UpgradeSettings& value) = 0;
    virtual Enumerators::ItemTypeEnum GetType() const = 0;
    virtual void SetType(Enumerators::ItemTypeEnum value) = 0;
    virtual PAData GetDamage() const = 0;
    virtual void SetDamage(const PAData& value) = 0;
    virtual std::int16_t GetDefense() const = 0;
    virtual void SetDefense(std::int16_t value) = 0;
    virtual std::int16_t GetHitRate() const = 0;
    virtual void SetHitRate(std::int16_t value) = 0;
    virtual std::int16_t GetAvoidRate() const = 0;
    virtual void SetAvoidRate(std::int16_t value) = 0;
    virtual ItemStateBlow GetBlow() const = 0;
    virtual void SetBlow(const ItemStateBlow& value) = 0;
    virtual ItemQuestion GetItemQuestion() const = 0;
    virtual void SetItemQuestion(const ItemQuestion& value) = 0;
    virtual CharStats GetRequiredStats() const = 0;
    virtual void SetRequiredStats(const CharStats& value) = 0;
    virtual PAData GetRequiredLevel() const = 0;
    virtual void SetRequiredLevel(const PAData& value) = 0;
    virtual bool GetTwoHanded() const = 0;
    virtual void SetTwoHanded(bool value) = 0;
    virtual bool GetBigHanded() const = 0;
    virtual void SetBigHanded(bool value) = 0;
    virtual bool GetBroom() const = 0;
    virtual void SetBroom(bool value) = 0;
    virtual bool GetRightHand() const = 0;
    virtual void SetRightHand(bool value) = 0;
    virtual bool GetLeftHand() const = 0;
    virtual void SetLeftHand(bool value) = 0;
    virtual bool GetBothHand() const = 0;
    virtual void SetBothHand(bool value) = 0;
    virtual Enumerators::ItemAttackType GetAttackType() const = 0;
    virtual void SetAttackType(Enumerators::ItemAttackType value) = 0;
    virtual std::uint16_t GetAttackRange() const = 0;
    virtual void SetAttackRange(std::uint16_t value) = 0;
    virtual std::uint16_t GetRequiredSP() const = 0;
    virtual void SetRequiredSP(std::uint16_t value) = 0;
    virtual Resistance GetElements() const = 0;
    virtual void SetElements(const Resistance& value) = 0;

    virtual std::uint16_t GETAPPLYNUM() const = 0;
    virtual std::uint32_t GETSELLPRICE(std::uint16_t turnNum) const = 0;
    virtual bool ISPILE() const = 0;
    // Needs both the expiry flag and a nonzero day, hour or minute: a flagged item with 0/0/0 has
    // no limit, nor has an unflagged one with day 7.
    virtual bool IsTIMELIMIT() const { return ItemRules::IsTimeLimit(GetFlags(), GetExpiration()); }
    virtual bool ISINSTANCE() const = 0;

    // Not virtual: implementers influence the result only through the requirements getter, which
    // is called afresh each time.
    bool CanEquip(Enumerators::CharacterClassEnum characterClass) const {
        return ItemRules::CanEquip(GetCharacterClassRequirements(), characterClass);
    }

protected:
    // Construction and copying are protected, so only implementers can use them. Assigning through
    // two IItem references would copy none of the implementer's fields, and outside code cannot
    // compile it.
    IItem() = default;
    IItem(const IItem&) = default;
    IItem& operator=(const IItem&) = default;
};

}  // namespace ZOR::Mobile::GameModels::Item
