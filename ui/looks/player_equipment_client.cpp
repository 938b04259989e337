/*
 * Dresses another player's avatar one wear position at a time. OnEquipItem notes the right-hand
 * weapon, takes the old piece off and puts on either the item's look or the plain replacement.
 * FixedUpdate uses the noted weapon to place the weapon holders and to keep the avatar's animation
 * type in step.
 */
#include "ui/looks/player_equipment_client.h"

#include "ui/options/game_option.h"
#include "world/actors/player_controller_client.h"
#include "world/registry/unit.h"

namespace ui {

using ZOR::Mobile::Enumerators::WearPositionEnum;

namespace {

constexpr std::uint8_t RightHandSlot = 1;

}  // namespace

void PlayerEquipmentClient::Start() {
    // Initialize can also be called through the interface before Start; an existing bone combiner
    // is then kept.
    if (!_boneCombiner)
        Initialize();
}

const PlayerEquipmentClient::ItemObject* PlayerEquipmentClient::itemObject() const {
    return Definition(weaponId_);
}

PlayerEquipmentClient::CharacterClassEnum PlayerEquipmentClient::ClassOf() const {
    const auto* unit = GetComponent<world::Unit>();
    return unit ? unit->charClass : CharacterClassEnum::None;
}

void PlayerEquipmentClient::OnEquipItem(WearPositionEnum position,
                                        const ZOR::Mobile::GameModels::ItemClient& item) {
    // Noted before any dressing. An invalid id means an empty hand, while a valid id without a
    // definition still counts as a held weapon.
    if (item.Slot == RightHandSlot) {
        hasWeapon_ = item.ItemId.IsValidNativeID();
        weaponId_ = item.ItemId;
    }
    const ItemObject* definition = Definition(item.ItemId);
    // An item without a definition shows no piece, whatever it replaces.
    if (!definition) {
        RemoveAt(position, item.Slot);
        return;
    }
    // Held weapons keep their own look while the option is on.
    if (position != WearPositionEnum::Handheld && GameOption::IsOn(&GameOption::hideCharacterSet)) {
        ReplacementLook(position, item.Slot, ClassOf());
        return;
    }
    // A new item without a look still takes the old piece off.
    RemoveAt(position, item.Slot);
    if (!definition->characterDisplay.empty())
        DressPosition(*definition, position, ClassOf());
}

void PlayerEquipmentClient::ReplacementLook(WearPositionEnum position, std::uint8_t slotIndex,
                                            CharacterClassEnum charClass) {
    // Comes before the switch, so a position without a replacement, such as Hand, loses its piece
    // and gets none.
    RemoveAt(position, slotIndex);
    const HideSetObject* look = nullptr;
    Piece* field = nullptr;
    switch (position) {
        case WearPositionEnum::UpperBody:
            look = hideUpper.get();
            field = &_chest;
            break;
        case WearPositionEnum::LowerBody:
            look = hideLower.get();
            field = &_pants;
            break;
        case WearPositionEnum::Foot:
            look = hideBoots.get();
            field = &_boots;
            break;
        default:
            return;
    }
    // The body part is hidden only when a piece was really bound; otherwise it stays as RemoveAt
    // left it.
    if (look && SetCombiner(DisplayFor(*look, charClass), *field))
        if (BaseBody* body = Body())
            ShowPart(body->PartAt(position), false);
}

void PlayerEquipmentClient::FixedUpdate() {
    auto* avatar = GetComponent<world::PlayerControllerClient>();
    // Reads the animation type before it is refreshed below, so a new weapon family reaches this
    // check one step later.
    if (hasWeapon_) {
        if (const engine::Animator* animator = CharacterAnimator())
            EmptyWeaponChecker(animator->GetBool(
                DrawnParameter(avatar ? avatar->ANISUBTYPECLIENT : world::AnimationType::NONE)));
    }
    if (!avatar)
        return;
    const ItemObject* weapon = hasWeapon_ ? itemObject() : nullptr;
    // Only a missing weapon or definition resets the type. A weapon without a family leaves the
    // previous one standing.
    if (!weapon)
        avatar->ANISUBTYPECLIENT = world::AnimationType::NONE;
    else if (const auto family = FamilyOf(*weapon))
        avatar->ANISUBTYPECLIENT = *family;
}

}  // namespace ui
