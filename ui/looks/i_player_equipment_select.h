#pragma once

#include <string>

#include "models/enums/character_enums.h"
#include "models/enums/item_enums.h"
#include "models/items/item_slot.h"

namespace ui {

// How a selection preview is dressed, as the character screen sees it (`PlayerEquipmentSelect`,
// found on the preview template's object).
class IPlayerEquipmentSelect {
public:
    virtual ~IPlayerEquipmentSelect() = default;
    virtual void SetCharClass(ZOR::Mobile::Enumerators::CharacterClassEnum charClass) = 0;
    virtual void OnEquipItem(const ZOR::Mobile::GameModels::Item::ItemSlot& slot,
                             ZOR::Mobile::Enumerators::WearPositionEnum position) = 0;
    virtual bool HasWeapon() const = 0;
    virtual void SetHasWeapon(bool value) = 0;
    // Shows the bare model's body, face and hair objects.
    virtual void ShowBaseParts() = 0;
    // The weapon family's prefix of the animator parameters; empty without a weapon family.
    virtual std::string WeaponPrefix() const = 0;
};

}  // namespace ui
