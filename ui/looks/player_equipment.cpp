/*
 * Dresses the own player's character through the slot events of the equipment container. Before a
 * slot updates, the outgoing item's piece is destroyed and the bare body part shown again; after
 * it, the new item's piece is bound to the skeleton and the part under it hidden. Start subscribes
 * both handlers and then schedules InitializeItems, which refills the container from the chosen
 * character. Apart from that, FixedUpdate moves the weapon holders between hands and back by the
 * animator's state.
 */
#include "ui/looks/player_equipment.h"

#include <utility>

#include "engine/core/log.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "world/actors/i_local_player.h"
#include "world/player/player_links.h"

namespace ui {

using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::Enumerators::WearPositionEnum;
using Slot = items::InventorySlot;

namespace {

// Upper bound for the entries InitializeItems copies: a longer list is cut after index 6, a
// shorter one ends the loop earlier.
constexpr std::size_t EquipmentSlots = 7;

const frontend::CharacterSelectDataSO* Chosen() {
    const auto* data = frontend::GameDataManager::instance.get();
    return data ? &data->SelectData() : nullptr;
}

}  // namespace

void PlayerEquipment::Start() {
    // Without an InstanceContainer `_equipment` keeps what it had. If that is null, no slot is
    // subscribed and InitializeItems returns at once.
    if (auto* container = items::InstanceContainer::instance.get())
        _equipment = container->equipment;
    Initialize();
    if (_equipment) {
        auto& slots = _equipment->GetSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The handlers hold a Ref instead of a bare `this` and test it on each call, so an
            // event does nothing once the Ref yields null.
            const engine::Ref<PlayerEquipment> self(this);
            const auto before = slots[i].onBeforeUpdated.Add([self](Slot& s) {
                if (PlayerEquipment* look = self.get())
                    look->OnRemoveItem(s);
            });
            const auto after = slots[i].onAfterUpdated.Add([self](Slot& s) {
                if (PlayerEquipment* look = self.get())
                    look->OnEquipItem(s);
            });
            // OnDestroy needs the slot index together with both ids to take exactly these handlers
            // off again.
            subscriptions_.push_back({i, before, after});
        }
    }
    // Scheduled once the handlers are in place; a slot filled before that would have no handler to
    // dress it.
    Invoke("InitializeItems", &PlayerEquipment::InitializeItems, 1);
}

void PlayerEquipment::OnDestroy() {
    // The container outlives the character.
    if (_equipment) {
        auto& slots = _equipment->GetSlots();
        for (const Subscription& s : subscriptions_) {
            // Skips a subscription whose index lies beyond the present slot list instead of
            // reading out of range.
            if (s.slot < slots.size()) {
                slots[s.slot].onBeforeUpdated.Remove(s.before);
                slots[s.slot].onAfterUpdated.Remove(s.after);
            }
        }
    }
    subscriptions_.clear();
}

void PlayerEquipment::InitializeItems() {
    if (!_equipment)
        return;
    // Cleared before the chosen character is looked up, so missing data or a missing equipped list
    // leaves the container empty.
    _equipment->Clear();
    const frontend::CharacterSelectDataSO* chosen = Chosen();
    if (!chosen || !chosen->m_charEquipped)
        return;
    const auto& entries = *chosen->m_charEquipped;
    // Entry k belongs to slot k. A skipped entry does not shift the later ones: with entry 1 null,
    // entries 0 and 2 still go to slots 0 and 2.
    for (std::size_t k = 0; k < EquipmentSlots && k < entries.size(); ++k) {
        const auto& entry = entries[k];
        if (!entry || !entry->Id.IsValidNativeID())
            continue;
        Slot* slot = _equipment->SlotAt(k);
        if (!slot)
            break;
        const ItemObject* definition = Definition(entry->Id);
        if (!definition) {
            engine::Log::Warning("Item Object - {0}/{1} does not exist!", entry->Id.MainId,
                                 entry->Id.SubId);
            continue;
        }
        // Changes the entry in the character's own list, not a copy. With maxPile 1 a TurnNum of 5
        // becomes 1; a stackable item with maxPile 20 keeps its 5.
        if (!definition->stackable || definition->maxPile < 2)
            entry->TurnNum = 1;
        slot->UpdateSlot(Slot::Item(entry), entry->TurnNum, Slot::NoReference);
    }
}

PlayerEquipment::CharacterClassEnum PlayerEquipment::ClassOf() const {
    const frontend::CharacterSelectDataSO* chosen = Chosen();
    return chosen ? chosen->m_charClass : CharacterClassEnum::None;
}

// The gate both handlers share. Only the first allowed type and the first position count, and the
// attack type picks the field among the weapons.
PlayerEquipment::Piece* PlayerEquipment::DressedField(const Slot& slot) {
    const ItemObject* definition = slot.GetItemObject();
    if (!definition || definition->characterDisplay.empty() ||
        slot.containerType != items::InterfaceType::Equipment || slot.AllowedItems.empty() ||
        slot.AllowedItems[0] != ItemTypeEnum::WearableItem || slot.ItemPosition.empty())
        return nullptr;
    return PieceAt(slot.ItemPosition[0], definition->attackType);
}

// Must run while the slot still holds the outgoing item, because that item's attack type tells
// which weapon field to empty.
void PlayerEquipment::OnRemoveItem(Slot& slot) {
    Piece* field = DressedField(slot);
    if (!field)
        return;
    DestroyPiece(*field);
    // Index 0 is valid here: DressedField gives no field for a slot without a position.
    if (BaseBody* body = Body())
        ShowPart(body->PartAt(slot.ItemPosition[0]), true);
}

void PlayerEquipment::OnEquipItem(Slot& slot) {
    Piece* field = DressedField(slot);
    if (!field)
        return;
    const ItemObject& item = *slot.GetItemObject();
    const ClassDisplay display = DisplayFor(item, ClassOf());
    engine::GameObject* piece = SetCombiner(display, *field);
    if (!piece)
        return;
    const auto worn = LoadDisplay(*display.display);
    // The part to hide follows from the loaded display's own piece kind; the default argument
    // makes this a hide.
    if (worn)
        PieceRemover(worn->piece);
    const auto male = LoadDisplay(item.characterDisplay);
    const auto female = LoadDisplay(item.characterDisplayF);
    // One display marked as used is enough for the glow, whichever of the two the class wears.
    // Missing item info counts as grade 0.
    if (worn && ((male && male->used) || (female && female->used))) {
        const auto* info = slot.item.ItemInfo.get();
        Glow(
            *piece, *worn,
            info ? info->GetGrade(ZOR::Mobile::Enumerators::GrindingTypeEnum::EMGRINDING_NONE) : 0);
    }
}

void PlayerEquipment::PieceRemover(PieceKind piece, bool shown) {
    // The piece kinds that cover a part stand for the part's wear position.
    WearPositionEnum covered = WearPositionEnum::Nothing;
    if (piece == PieceKind::PieceUpperBody)
        covered = WearPositionEnum::UpperBody;
    else if (piece == PieceKind::PieceLowerBody)
        covered = WearPositionEnum::LowerBody;
    else if (piece == PieceKind::PieceGlove)
        covered = WearPositionEnum::Hand;
    else if (piece == PieceKind::PieceFoot)
        covered = WearPositionEnum::Foot;
    if (BaseBody* body = Body())
        ShowPart(body->PartAt(covered), shown);
}

BaseBody* PlayerEquipment::Body() const {
    return CharacterBaseBody::instance.get();
}

// Answers false unless the animator is ready, and refreshes `animatorState_` on the way, which
// FixedUpdate reads right after.
bool PlayerEquipment::WeaponDrawn() {
    const engine::Animator* animator = CharacterAnimator();
    const AnimatorState state = !animator                    ? AnimatorState::missing
                                : !animator->HasController() ? AnimatorState::noController
                                                             : AnimatorState::ready;
    // Once per spell without one, not every step.
    if (state != animatorState_ && state == AnimatorState::missing)
        engine::Log::Warning(
            "Animator reference is null. Make sure to assign the Animator component.");
    else if (state != animatorState_ && state == AnimatorState::noController)
        engine::Log::Warning(
            "Animator is not playing an AnimatorController. Make sure to assign an "
            "AnimatorController to the Animator component.");
    // Stored only after the comparisons above, which need the previous state. Missing twice in a
    // row warns once; missing, ready, missing warns twice.
    animatorState_ = state;
    if (state != AnimatorState::ready)
        return false;
    const world::IAnimationStrings* strings = world::IAnimationStrings::Instance.get();
    const std::string parameter =
        strings ? strings->Prefix() + strings->names().idleWithWeapon
                : DrawnParameter(world::AnimationStrings::instance
                                     ? world::AnimationStrings::instance->ANISUBTYPE
                                     : world::AnimationType::NONE);
    return animator->GetBool(parameter);
}

void PlayerEquipment::FixedUpdate() {
    const auto* inventory = GetComponent<items::InventoryData>();
    // Called before the conditions, since they read the state it refreshes and its warnings should
    // not depend on a held weapon.
    const bool drawn = WeaponDrawn();
    if (animatorState_ == AnimatorState::ready && GetComponent<world::ILocalPlayer>() &&
        inventory && inventory->CharacterHaveWeapon())
        EmptyWeaponChecker(drawn);
}

// Gives null for an unassigned attachment point as well as for a value without a case, so callers
// have to check.
engine::Transform* PlayerEquipment::EffectContainer(Point point) const {
    switch (point) {
        case Point::head:
            return headEffectContainer.get();
        case Point::mainBodyParent:
            return mainBodyParentEffectContainer.get();
        case Point::rightHand:
            return rightHandEffectContainer.get();
        case Point::leftHand:
            return leftHandEffectContainer.get();
        case Point::rightFoot:
            return rightFootEffectContainer.get();
        case Point::leftFoot:
            return leftFootEffectContainer.get();
        case Point::mainBody:
            return mainBodyEffectContainer.get();
        case Point::floor:
            return floorEffectContainer.get();
        case Point::sword:
            return swordEffectContainer.get();
    }
    return nullptr;
}

}  // namespace ui
