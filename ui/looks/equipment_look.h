#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "models/assets/skin_piece_object.h"
#include "models/definitions/item_object.h"
#include "models/enums/character_enums.h"
#include "models/enums/item_enums.h"
#include "models/shared/s_native_id.h"
#include "ui/looks/bone_combiner.h"
#include "ui/looks/character_base_body.h"
#include "world/actors/animation_strings.h"

namespace ui {

// The plain replacement look of other players' upper body, lower body and boots; displays by
// resource path like the item definitions' look pieces.
class HideSetObject : public engine::DataAsset {
public:
    std::string characterDisplayMale;
    std::string characterDisplayFemale;
    std::vector<std::string> boneNamesMale;
    std::vector<std::string> boneNamesFemale;
};

// What the three dressed kinds of character share: the hand and back attachment points, the
// weapon holders, the bone combiner and one piece per worn position or weapon family.
class EquipmentLook : public engine::Component {
public:
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;
    using SkinPieceObject = ZOR::Mobile::GameModels::SkinPieceObject;
    using WearPositionEnum = ZOR::Mobile::Enumerators::WearPositionEnum;
    using ItemAttackType = ZOR::Mobile::Enumerators::ItemAttackType;
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
    using Piece = engine::Ref<engine::GameObject>;
    using Place = engine::Ref<engine::Transform>;

    Place slotRightHand, whalSlot, stickRightSlot, pieceRightHand, pieceLeftHand;
    Place gum, whal, stick;
    std::unique_ptr<BoneCombiner> _boneCombiner;
    Piece _pants, _gloves, _boots, _chest, _helmet, _sword, _blade, _dagger, _spear, _stick, _gaunt,
        _bow;

    // Maps the bones of this object's character.
    void Initialize();

    // The display and bone list a class wears of an item; none for a class outside the four.
    struct ClassDisplay {
        const std::string* display = nullptr;
        const std::vector<std::string>* bones = nullptr;
    };
    static ClassDisplay DisplayFor(const ItemObject& item, CharacterClassEnum charClass);
    static ClassDisplay DisplayFor(const HideSetObject& look, CharacterClassEnum charClass);
    static std::shared_ptr<const SkinPieceObject> LoadDisplay(const std::string& path);
    // The item table's definition of a valid id, or none.
    static const ItemObject* Definition(const ZOR::Mobile::GameModels::SNativeID& id);
    // The weapon family of a held weapon; none for an attack type without one.
    static std::optional<world::AnimationType> FamilyOf(const ItemObject& weapon);
    // The animator's bool that tells a drawn weapon of that family.
    static std::string DrawnParameter(world::AnimationType family);

protected:
    // The piece field of a worn position (Handheld by the weapon's attack type), or none.
    Piece* PieceAt(WearPositionEnum position, ItemAttackType attackType);
    // Binds a display with its bones; the field takes the new piece only when one is bound.
    engine::GameObject* SetCombiner(ClassDisplay display, Piece& field);
    // The dressing of other players and previews: binds the class's display at the position,
    // covers the base-body part and lights the glow of grade 0.
    void DressPosition(const ItemObject& item, WearPositionEnum position,
                       CharacterClassEnum charClass);
    // Empties a position as other players and previews do: the left hand removes nothing, the
    // held position removes the first weapon there is.
    void RemoveAt(WearPositionEnum position, std::uint8_t slotIndex);
    static void DestroyPiece(Piece& piece);
    // The base body the pieces of this character cover.
    virtual BaseBody* Body() const;
    static void ShowPart(engine::Renderer* part, bool shown);
    // Puts the weapon holders in the hands while the weapon is drawn, else on the back.
    void EmptyWeaponChecker(bool drawn);
    static void Glow(engine::GameObject& piece, const SkinPieceObject& display, std::uint8_t grade);
    engine::Animator* CharacterAnimator() const;
};

}  // namespace ui
