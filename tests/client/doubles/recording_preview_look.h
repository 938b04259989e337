/*
 * Keeps the latest class, hair, face and hair colour it was given, and the full order of equip
 * calls. The weapon flag is independent of those calls: HasWeapon changes through SetHasWeapon or
 * the test, not through OnEquipItem.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "models/enums/character_enums.h"
#include "ui/looks/i_character_base_body.h"
#include "ui/looks/i_player_equipment_select.h"

namespace doubles {

// A selection preview's look: records what the character screen asks of it.
class RecordingPreviewLook : public engine::Component,
                             public ui::IPlayerEquipmentSelect,
                             public ui::ICharacterBaseBody {
public:
    struct Equipped {
        int index;
        bool valid;
        ZOR::Mobile::Enumerators::WearPositionEnum position;
    };

    ZOR::Mobile::Enumerators::CharacterClassEnum charClass{};
    std::vector<Equipped> equipped;
    bool hasWeapon = false;
    // Tells an explicit SetHasWeapon(false) from no call at all, as hasWeapon is false in both
    // cases.
    bool hasWeaponSet = false;
    bool baseShown = false;
    // -1 means no index has been given yet, since 0 can be a real one.
    int hair = -1;
    int face = -1;
    int hairColour = -1;
    std::string prefix = "BOW";

    void SetCharClass(ZOR::Mobile::Enumerators::CharacterClassEnum c) override { charClass = c; }
    void OnEquipItem(const ZOR::Mobile::GameModels::Item::ItemSlot& slot,
                     ZOR::Mobile::Enumerators::WearPositionEnum position) override {
        // A slot without ItemInfo is recorded as not valid; the pointer is tested first so that
        // its Id is not read through null.
        equipped.push_back(
            {slot.Index, slot.ItemInfo && slot.ItemInfo->Id.IsValidNativeID(), position});
    }
    bool HasWeapon() const override { return hasWeapon; }
    void SetHasWeapon(bool value) override {
        hasWeapon = value;
        hasWeaponSet = true;
    }
    void ShowBaseParts() override { baseShown = true; }
    std::string WeaponPrefix() const override { return prefix; }
    void ShowHair(int index) override { hair = index; }
    void ShowFace(int index) override { face = index; }
    void RenderHairColor(int index) override { hairColour = index; }
};

}  // namespace doubles
