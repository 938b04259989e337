/*
 * Declares the preview's dressing component, which adds the class, the weapon state and the bare
 * model's objects to the pieces and bone combiner it inherits.
 */
#pragma once

#include <string>

#include "ui/looks/equipment_look.h"
#include "ui/looks/i_player_equipment_select.h"

namespace ui {

// Dresses a preview model of the character selection screen.
class PlayerEquipmentSelect final : public EquipmentLook, public IPlayerEquipmentSelect {
public:
    engine::Ref<engine::GameObject> baseBody, baseFace, baseHair;
    // Set it before OnEquipItem, which picks the display by it; a later change does not redress
    // pieces already worn.
    CharacterClassEnum charClass = CharacterClassEnum::None;
    world::AnimationType ANISUBTYPECLIENT = world::AnimationType::NONE;

    void Start() override;
    void FixedUpdate() override;

    void SetCharClass(CharacterClassEnum value) override { charClass = value; }
    void OnEquipItem(const ZOR::Mobile::GameModels::Item::ItemSlot& slot,
                     WearPositionEnum position) override;
    bool HasWeapon() const override { return hasWeapon_; }
    void SetHasWeapon(bool value) override { hasWeapon_ = value; }
    void ShowBaseParts() override;
    std::string WeaponPrefix() const override;
    // The definition of the held weapon, or none.
    const ItemObject* itemObjectGlobal() const;

private:
    void CheckAnimationSub();

    // Changed only by SetHasWeapon; equipping a held item leaves it alone.
    bool hasWeapon_ = false;
    ZOR::Mobile::GameModels::SNativeID weaponId_;
};

}  // namespace ui
