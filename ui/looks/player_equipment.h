#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/containers/inventory_object.h"
#include "models/assets/piece.h"
#include "ui/looks/equipment_look.h"
#include "world/skills/i_player_effect_containers.h"

namespace ui {

// The own player's look: its equipment slots' events dress the character, and the skill
// effects attach at its points. The slot updates themselves are items::PlayerEquipment's.
class PlayerEquipment final : public EquipmentLook, public world::IPlayerEffectContainers {
public:
    std::shared_ptr<items::InventoryObject> _equipment;
    Place headEffectContainer, rightHandEffectContainer, leftHandEffectContainer,
        rightFootEffectContainer, leftFootEffectContainer, mainBodyEffectContainer,
        mainBodyParentEffectContainer, floorEffectContainer, projectileContainer,
        swordEffectContainer;

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Fills the equipment container from the chosen character's equipped items.
    void InitializeItems();
    void OnEquipItem(items::InventorySlot& slot);
    void OnRemoveItem(items::InventorySlot& slot);
    // Shows the base-body part a piece kind covers again, or hides it.
    using PieceKind = ZOR::Mobile::GameModels::Piece;
    void PieceRemover(PieceKind piece, bool shown = false);

    engine::Transform* EffectContainer(Point point) const override;

protected:
    BaseBody* Body() const override;

private:
    // The piece field the slot's item dresses, or none when the slot does not dress.
    Piece* DressedField(const items::InventorySlot& slot);
    CharacterClassEnum ClassOf() const;
    bool WeaponDrawn();

    struct Subscription {
        std::size_t slot;
        std::uint64_t before, after;
    };
    std::vector<Subscription> subscriptions_;
    // What the weapon-holder step last said about the animator, so it says it once.
    enum class AnimatorState : std::uint8_t { ready, missing, noController };
    AnimatorState animatorState_ = AnimatorState::ready;
};

}  // namespace ui
