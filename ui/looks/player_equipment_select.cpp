/*
 * Dresses a selection preview from item slots and works out the weapon family behind its animator
 * parameters. The weapon's id comes from OnEquipItem but the flag that one is held comes from
 * SetHasWeapon, and the fixed step needs both to find a family.
 */
#include "ui/looks/player_equipment_select.h"

namespace ui {

using ZOR::Mobile::Enumerators::WearPositionEnum;

void PlayerEquipmentSelect::Start() {
    if (!_boneCombiner)
        Initialize();
}

const PlayerEquipmentSelect::ItemObject* PlayerEquipmentSelect::itemObjectGlobal() const {
    return Definition(weaponId_);
}

void PlayerEquipmentSelect::OnEquipItem(const ZOR::Mobile::GameModels::Item::ItemSlot& slot,
                                        WearPositionEnum position) {
    const ItemObject* definition = slot.ItemInfo ? Definition(slot.ItemInfo->Id) : nullptr;
    // Returns before RemoveAt, so an empty slot, an unknown item or one without a display leaves
    // the current piece on.
    if (!definition || definition->characterDisplay.empty())
        return;
    RemoveAt(position, slot.Index);
    DressPosition(*definition, position, charClass);
    if (position == WearPositionEnum::Handheld)
        weaponId_ = slot.ItemInfo->Id;
}

void PlayerEquipmentSelect::ShowBaseParts() {
    for (const auto& part : {baseBody, baseFace, baseHair})
        if (engine::GameObject* g = part.get())
            g->SetActive(true);
}

// Does not look at `hasWeapon_`. A weapon without a family falls back to the last animation type,
// and no weapon gives the text for NONE.
std::string PlayerEquipmentSelect::WeaponPrefix() const {
    const ItemObject* weapon = itemObjectGlobal();
    const auto family = weapon ? FamilyOf(*weapon) : std::nullopt;
    return world::AnimationTypeExtensions::ToCustomString(family   ? *family
                                                          : weapon ? ANISUBTYPECLIENT
                                                                   : world::AnimationType::NONE);
}

void PlayerEquipmentSelect::CheckAnimationSub() {
    const ItemObject* weapon = hasWeapon_ ? itemObjectGlobal() : nullptr;
    if (!weapon)
        ANISUBTYPECLIENT = world::AnimationType::NONE;
    else if (const auto family = FamilyOf(*weapon))
        ANISUBTYPECLIENT = *family;
}

void PlayerEquipmentSelect::FixedUpdate() {
    if (hasWeapon_)
        if (const engine::Animator* animator = CharacterAnimator())
            EmptyWeaponChecker(animator->GetBool(DrawnParameter(ANISUBTYPECLIENT)));
    // Follows the holder check, which therefore still uses the previous step's type.
    CheckAnimationSub();
}

}  // namespace ui
