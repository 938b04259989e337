/*
 * Puts equipment on a character as separate skinned pieces and takes it off again. DressPosition
 * picks the display for the class, SetCombiner loads it and binds it through the bone combiner,
 * and the result is kept in the field that PieceAt selects. Body parts are hidden while a piece
 * covers them, and RemoveAt shows them again. The weapon fields also steer EmptyWeaponChecker,
 * which moves the holders between the hands and their resting places.
 */
#include "ui/looks/equipment_look.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "models/definitions/item_scpt_table.h"
#include "ui/looks/change_shader.h"
#include "world/registry/resources_manager.h"

namespace ui {

using world::AnimationType;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ItemAttackType;
using ZOR::Mobile::Enumerators::WearPositionEnum;

namespace {

bool MaleLook(CharacterClassEnum c) {
    return c == CharacterClassEnum::BrawlerMale || c == CharacterClassEnum::SwordsmanMale;
}

bool FemaleLook(CharacterClassEnum c) {
    return c == CharacterClassEnum::ArcherFemale || c == CharacterClassEnum::ShamanFemale;
}

// Null for an empty path as well as for a sprite that cannot be loaded; the glow is then applied
// without that texture.
std::shared_ptr<engine::Texture2D> TextureAt(const std::string& path) {
    if (path.empty())
        return nullptr;
    const auto sprite = engine::Resources::Load<engine::Sprite>(path);
    return sprite ? sprite->texture() : nullptr;
}

// The current parent is compared first, so repeated calls with the same state change nothing.
void Reparent(engine::Transform* holder, engine::Transform* place) {
    if (holder && place && holder->parent() != place)
        holder->SetParent(place, false);
}

}  // namespace

// Indexes the bones as they are at this moment. SetCombiner calls it on first use if nobody has;
// calling it again builds a fresh index.
void EquipmentLook::Initialize() {
    _boneCombiner = std::make_unique<BoneCombiner>(transform());
}

// The result points into the item, so the item must outlive it. A class in neither look group gets
// null pointers, which SetCombiner treats as nothing to show.
EquipmentLook::ClassDisplay EquipmentLook::DisplayFor(const ItemObject& item,
                                                      CharacterClassEnum charClass) {
    if (MaleLook(charClass))
        return {&item.characterDisplay, &item.boneNames};
    if (FemaleLook(charClass))
        return {&item.characterDisplayF, &item.boneNamesF};
    return {};
}

EquipmentLook::ClassDisplay EquipmentLook::DisplayFor(const HideSetObject& look,
                                                      CharacterClassEnum charClass) {
    if (MaleLook(charClass))
        return {&look.characterDisplayMale, &look.boneNamesMale};
    if (FemaleLook(charClass))
        return {&look.characterDisplayFemale, &look.boneNamesFemale};
    return {};
}

std::shared_ptr<const EquipmentLook::SkinPieceObject> EquipmentLook::LoadDisplay(
    const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<SkinPieceObject>(path);
}

const EquipmentLook::ItemObject* EquipmentLook::Definition(
    const ZOR::Mobile::GameModels::SNativeID& id) {
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    // An invalid id or a table that is not loaded gives null, so callers have to test the result.
    return table && id.IsValidNativeID() ? table->GetItemObject(id.MainId, id.SubId) : nullptr;
}

// bigHanded counts only together with bothHand: a sword with both set is BIGSWORD, with bothHand
// alone TWOSWORD, and with bigHanded alone still ONESWORD. Attack types that are not listed give
// no family.
std::optional<AnimationType> EquipmentLook::FamilyOf(const ItemObject& weapon) {
    switch (weapon.attackType) {
        case ItemAttackType::Sword:
            return weapon.bothHand
                       ? (weapon.bigHanded ? AnimationType::BIGSWORD : AnimationType::TWOSWORD)
                       : AnimationType::ONESWORD;
        case ItemAttackType::Blade:
            return weapon.bothHand
                       ? (weapon.bigHanded ? AnimationType::BIGBLADE : AnimationType::TWOBLADE)
                       : AnimationType::ONEBLADE;
        case ItemAttackType::Dagger:
            return AnimationType::DAGGER;
        case ItemAttackType::Spear:
            return AnimationType::SPEAR;
        case ItemAttackType::Stick:
            return AnimationType::STICK;
        case ItemAttackType::Gaunt:
            return AnimationType::GAUNT;
        case ItemAttackType::Bow:
            return AnimationType::BOW;
        default:
            return std::nullopt;
    }
}

std::string EquipmentLook::DrawnParameter(AnimationType family) {
    // Built once and used while no shared instance exists, so a parameter name can be formed at
    // any time.
    static const world::AnimationStrings defaults;
    const world::AnimationStrings* names = world::AnimationStrings::instance.get();
    return world::AnimationTypeExtensions::ToCustomString(family) +
           (names ? names : &defaults)->idleWithWeapon;
}

// The attack type matters for Handheld alone; the other positions return before it is read. That
// is why RemoveAt can pass Nothing for armour.
EquipmentLook::Piece* EquipmentLook::PieceAt(WearPositionEnum position, ItemAttackType attackType) {
    switch (position) {
        case WearPositionEnum::HeadGear:
            return &_helmet;
        case WearPositionEnum::UpperBody:
            return &_chest;
        case WearPositionEnum::LowerBody:
            return &_pants;
        case WearPositionEnum::Hand:
            return &_gloves;
        case WearPositionEnum::Foot:
            return &_boots;
        case WearPositionEnum::Handheld:
            break;
        default:
            return nullptr;
    }
    switch (attackType) {
        case ItemAttackType::Sword:
            return &_sword;
        case ItemAttackType::Blade:
            return &_blade;
        case ItemAttackType::Dagger:
            return &_dagger;
        case ItemAttackType::Spear:
            return &_spear;
        case ItemAttackType::Stick:
            return &_stick;
        case ItemAttackType::Gaunt:
            return &_gaunt;
        case ItemAttackType::Bow:
            return &_bow;
        default:
            return nullptr;
    }
}

// The field is assigned only after the piece has been bound, so each failed step leaves it as it
// was and returns null.
engine::GameObject* EquipmentLook::SetCombiner(ClassDisplay display, Piece& field) {
    if (!display.display || !display.bones)
        return nullptr;
    const auto piece = LoadDisplay(*display.display);
    if (!piece) {
        engine::Log::Warning("Look piece '{}' does not exist.", *display.display);
        return nullptr;
    }
    const engine::ObjectTemplate* skin = engine::Resources::LoadTemplate(piece->skinMesh);
    if (!skin) {
        engine::Log::Warning("Look piece '{}' has no mesh template '{}'.", *display.display,
                             piece->skinMesh);
        return nullptr;
    }
    if (!_boneCombiner)
        Initialize();
    engine::GameObject* bound = _boneCombiner->AddLimb(*skin, *display.bones);
    if (bound)
        field = bound;
    return bound;
}

void EquipmentLook::DressPosition(const ItemObject& item, WearPositionEnum position,
                                  CharacterClassEnum charClass) {
    Piece* field = PieceAt(position, item.attackType);
    if (!field)
        return;
    const ClassDisplay display = DisplayFor(item, charClass);
    engine::GameObject* piece = SetCombiner(display, *field);
    if (!piece)
        return;
    // Done only once the piece exists. Hiding the body part earlier would leave a gap in the body
    // whenever loading or binding failed.
    if (BaseBody* body = Body())
        ShowPart(body->PartAt(position), false);
    const auto male = LoadDisplay(item.characterDisplay);
    // The switch is read from characterDisplay whatever the class, while the power and the
    // textures come from the display actually worn. The glow applied here has grade 0.
    if (male && male->used)
        if (const auto worn = LoadDisplay(*display.display))
            Glow(*piece, *worn, 0);
}

void EquipmentLook::RemoveAt(WearPositionEnum position, std::uint8_t slotIndex) {
    if (slotIndex == 2)
        return;
    if (position == WearPositionEnum::Handheld) {
        // The position does not tell which weapon is held, so the fields are tried in this order
        // and one call removes at most one. With a sword and a bow both set, the sword goes and
        // the bow stays.
        for (Piece* weapon : {&_sword, &_blade, &_dagger, &_spear, &_stick, &_gaunt, &_bow}) {
            if (*weapon) {
                DestroyPiece(*weapon);
                return;
            }
        }
        return;
    }
    Piece* field = PieceAt(position, ItemAttackType::Nothing);
    if (!field)
        return;
    DestroyPiece(*field);
    // Also runs when the field was already empty, so the body part is visible after any removal at
    // its position.
    if (BaseBody* body = Body())
        ShowPart(body->PartAt(position), true);
}

void EquipmentLook::DestroyPiece(Piece& piece) {
    if (engine::GameObject* g = piece.get()) {
        // Out of the way at once; the object itself goes at the end of the frame.
        g->SetActive(false);
        engine::Object::Destroy(g);
    }
    // Cleared at once although the object lives until the end of the frame, so the checks in
    // EmptyWeaponChecker no longer count the weapon.
    piece = nullptr;
}

// Looked up on each call, inactive children included, so a body added or replaced later is found
// without any registration.
BaseBody* EquipmentLook::Body() const {
    return GetComponentInChildren<BaseBody>(true);
}

void EquipmentLook::ShowPart(engine::Renderer* part, bool shown) {
    if (part)
        part->SetEnabled(shown);
}

// The field that is set decides which holder moves, not the holder's name: a spear moves stick; a
// stick, dagger, sword or blade moves gum; a bow moves whal. A gaunt moves none. Since it reads
// the fields, it has to run after a weapon is put on or removed to take that change into account.
void EquipmentLook::EmptyWeaponChecker(bool drawn) {
    if (_spear)
        Reparent(stick.get(), drawn ? pieceRightHand.get() : stickRightSlot.get());
    if (_stick || _dagger || _sword || _blade)
        Reparent(gum.get(), drawn ? pieceRightHand.get() : slotRightHand.get());
    if (_bow)
        Reparent(whal.get(), drawn ? pieceLeftHand.get() : whalSlot.get());
}

void EquipmentLook::Glow(engine::GameObject& piece, const SkinPieceObject& display,
                         std::uint8_t grade) {
    world::ResourcesManager* resources = world::ResourcesManager::instance.get();
    // A missing manager and an asset that is not a shader both end as null, which
    // ApplyCustomShader logs and otherwise ignores.
    const auto shader =
        resources ? std::dynamic_pointer_cast<engine::Shader>(resources->GetUpgradeArmorEffect())
                  : nullptr;
    // An existing glow component is reused, so applying another grade does not stack a second one
    // on the piece.
    auto* glow = piece.GetComponent<ChangeShader>();
    if (!glow)
        glow = piece.AddComponent<ChangeShader>();
    glow->ApplyCustomShader(shader, display.power, TextureAt(display.material),
                            TextureAt(display.effectTexture), grade);
}

engine::Animator* EquipmentLook::CharacterAnimator() const {
    return GetComponentInChildren<engine::Animator>(true);
}

}  // namespace ui
