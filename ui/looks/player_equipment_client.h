#pragma once

#include <memory>

#include "models/shared/s_native_id.h"
#include "ui/looks/equipment_look.h"
#include "ui/looks/i_player_equipment_client.h"

namespace ui {

// Dresses another player's avatar from its spawn record and its equipment slot messages, with
// the plain replacement look while "HideCharacterSet" is on.
class PlayerEquipmentClient final : public EquipmentLook, public IPlayerEquipmentClient {
public:
    std::shared_ptr<const HideSetObject> hideUpper, hideLower, hideBoots;

    void Start() override;
    void FixedUpdate() override;

    void Initialize() override { EquipmentLook::Initialize(); }
    void OnEquipItem(WearPositionEnum position,
                     const ZOR::Mobile::GameModels::ItemClient& item) override;
    bool HasWeapon() const override { return hasWeapon_; }
    // The definition of the weapon in the right hand, or none.
    const ItemObject* itemObject() const;

private:
    void ReplacementLook(WearPositionEnum position, std::uint8_t slotIndex,
                         CharacterClassEnum charClass);
    CharacterClassEnum ClassOf() const;

    bool hasWeapon_ = false;
    ZOR::Mobile::GameModels::SNativeID weaponId_;
};

}  // namespace ui
