/*
 * Chooses the face, hair style and hair colour of a bare body and tells which body part a worn
 * piece covers. On Start both body types pass the chosen character to DressFromRecord, which
 * prefers the unit on the same object and then drives ShowFace, ShowHair and RenderHairColor.
 * EquipmentLook uses PartAt to hide and restore the parts under the pieces.
 */
#include "ui/looks/character_base_body.h"

#include "engine/core/object.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/looks/player_equipment_select.h"
#include "world/registry/unit.h"

namespace ui {

using ZOR::Mobile::Enumerators::WearPositionEnum;

namespace {

// Sets each entry rather than just the new one, which hides the previous choice. With four
// objects, index 1 shows the second, while 7 and -1 both show the one at index 3.
void ShowOne(const std::vector<engine::Ref<engine::GameObject>>& group, int index) {
    if (group.empty())
        return;
    const int last = static_cast<int>(group.size()) - 1;
    const int shown = index < 0 || index > last ? last : index;
    for (int i = 0; i <= last; ++i)
        if (engine::GameObject* g = group[static_cast<std::size_t>(i)].get())
            g->SetActive(i == shown);
}

}  // namespace

engine::Color BaseBody::GetHairColor(int index) {
    return UITextControl::HairColor(index);
}

void BaseBody::ChangeAllHairColors(engine::Color colour) {
    ColourHairBeside(hairRenderer.get(), colour);
}

void BaseBody::ColourHairBeside(engine::Renderer* hair, engine::Color colour) {
    engine::Transform* parent = hair ? hair->transform().parent() : nullptr;
    if (!parent)
        return;
    // Goes through direct children and the renderers on those objects themselves; renderers nested
    // deeper keep their colour.
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        for (auto* renderer : parent->GetChild(i)->gameObject().GetComponents<engine::Renderer>())
            for (const auto& material : renderer->materials())
                material->SetColor(colour);
    }
}

void BaseBody::ShowHair(int index) {
    ShowOne(charHair, index);
}

void BaseBody::ShowFace(int index) {
    ShowOne(charFace, index);
}

void BaseBody::RenderHairColor(int index) {
    ChangeAllHairColors(GetHairColor(index));
}

engine::Renderer* BaseBody::PartAt(WearPositionEnum position) const {
    switch (position) {
        case WearPositionEnum::UpperBody:
            return charArmor.get();
        case WearPositionEnum::LowerBody:
            return charPants.get();
        case WearPositionEnum::Hand:
            return charGloves.get();
        case WearPositionEnum::Foot:
            return charBoots.get();
        default:
            // Null means there is no part to hide or show, and EquipmentLook::ShowPart accepts it.
            return nullptr;
    }
}

void BaseBody::DressFromRecord(const frontend::CharacterSelectDataSO* chosen) {
    int face = 0, hair = 0, colour = 0;
    if (const auto* unit = GetComponent<world::Unit>()) {
        face = unit->faceType;
        hair = unit->hairType;
        colour = unit->hairColorType;
    } else if (chosen) {
        face = chosen->m_faceType;
        hair = chosen->m_hairType;
        colour = chosen->m_hairColorType;
    } else {
        // With neither a unit nor a chosen character the body stays as its template built it.
        return;
    }
    ShowFace(face);
    ShowHair(hair);
    RenderHairColor(colour);
}

void CharacterBaseBody::Awake() {
    // The last body to wake holds the instance, so with several bodies it does not identify a
    // particular one.
    instance = this;
}

void CharacterBaseBody::Start() {
    // The selection screen dresses its previews itself.
    if (GetComponent<PlayerEquipmentSelect>())
        return;
    // Without a data manager the record is null, and the body is then dressed only if a unit sits
    // on this object.
    const auto* data = frontend::GameDataManager::instance.get();
    DressFromRecord(data ? &data->SelectData() : nullptr);
}

void CharacterBaseBodyClient::Awake() {
    instance = this;
    gameDataManager = engine::Object::FindObjectOfType<frontend::GameDataManager>();
}

void CharacterBaseBodyClient::Start() {
    const auto* data = gameDataManager.get();
    DressFromRecord(data ? &data->SelectData() : nullptr);
}

}  // namespace ui
