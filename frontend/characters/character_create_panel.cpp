#include "frontend/characters/character_create_panel.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "frontend/characters/char_creation_cam_zoom.h"
#include "frontend/data/game_data_manager.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/looks/character_base_body.h"

namespace frontend {

namespace {

CharacterCreationDataSO* Creation() {
    auto* data = GameDataManager::instance.get();
    return data ? &data->CreationData() : nullptr;
}

// The male model's groups sit under "m_player", the female one's under "w_player".
engine::GameObject* Group(engine::GameObject* preview, const char* group) {
    if (!preview)
        return nullptr;
    for (const char* root : {"m_player/", "w_player/"}) {
        if (auto* found = preview->FindChild(std::string(root) + group))
            return found;
    }
    return nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get())
        o->SetActive(shown);
}

}  // namespace

void CharacterCreatePanel::Start() {
    if (auto* spawn = CharCreationSpawn.get()) {
        playerMale =
            engine::Ref<engine::GameObject>(engine::Object::Instantiate(malePreview, spawn));
        playerFemale =
            engine::Ref<engine::GameObject>(engine::Object::Instantiate(femalePreview, spawn));
    }
    auto bind = [](const std::vector<engine::Ref<engine::Button>>& buttons, std::size_t i,
                   std::function<void()> op) {
        if (i < buttons.size() && buttons[i].get())
            buttons[i]->onClick.AddListener(std::move(op));
    };
    const std::function<void()> classes[] = {
        [this] { OnBrawlerClick(); }, [this] { OnSwordsmanClick(); }, [this] { OnArcherClick(); },
        [this] { OnShamanClick(); }};
    for (std::size_t i = 0; i < 4; ++i)
        bind(charClassBtn, i, classes[i]);
    const std::function<void()> schools[] = {[this] { OnSacredGateClick(); },
                                             [this] { OnMysticPeakClick(); },
                                             [this] { OnPhoenixClick(); }};
    for (std::size_t i = 0; i < 3; ++i)
        bind(charSchoolBtn, i, schools[i]);
    for (int k = 0; k < HairStyles; ++k) {
        bind(charHairBtn, k, [this, k] { OnHairClick(k); });
        bind(charFaceBtn, k, [this, k] { OnFaceClick(k); });
    }
    for (int k = 0; k < HairColours; ++k)
        bind(charHairColorBtn, k, [this, k] { OnHairColorClick(k); });
    SetStyleButtons(false);
    SetPictures({}, {}, 0);
}

void CharacterCreatePanel::Update() {
    auto* zoom = CharCreationCamZoom::instance.get();
    if (!zoom)
        return;
    engine::GameObject* shown = zoom->onMale     ? playerMale.get()
                                : zoom->onFemale ? playerFemale.get()
                                                 : nullptr;
    if (!zoom->onMale && !zoom->onFemale)
        return;
    hairRenderer = engine::Ref<engine::Renderer>(
        shown ? shown->GetComponentInChildren<engine::Renderer>(true) : nullptr);
}

void CharacterCreatePanel::OnClassButtonClick() {
    SetStyleButtons(true);
}

void CharacterCreatePanel::OnMaleButtonClick() {
    Show(playerMale, true);
    Show(playerFemale, false);
    SetPictures(charSpriteMaleLogoHair, charSpriteMaleLogoFace, HairStyles);
    if (auto* zoom = CharCreationCamZoom::instance.get()) {
        zoom->onMale = true;
        zoom->onFemale = false;
    }
}

void CharacterCreatePanel::OnFemaleButtonClick() {
    Show(playerFemale, true);
    Show(playerMale, false);
    SetPictures(charSpriteFemaleLogoHair, charSpriteFemaleLogoFace, FemaleStyles);
    if (auto* zoom = CharCreationCamZoom::instance.get()) {
        zoom->onMale = false;
        zoom->onFemale = true;
    }
}

void CharacterCreatePanel::OnClickCreateButton() {
    SetStyleButtons(false);
}

void CharacterCreatePanel::OnClickBackButton() {
    Show(playerMale, false);
    Show(playerFemale, false);
}

void CharacterCreatePanel::ChooseClass(int charClass) {
    if (auto* creation = Creation())
        creation->m_charClass = charClass;
    ResetData();
}

void CharacterCreatePanel::ResetData() {
    if (auto* creation = Creation()) {
        creation->m_hairType = 0;
        creation->m_hairColorType = 0;
        creation->m_faceType = 0;
    }
    for (auto* preview : {playerMale.get(), playerFemale.get()}) {
        ShowOnly(preview, "Faces", 0);
        ShowOnly(preview, "Hairs", 0);
        // The shown colour follows the stored one back to the first colour.
        ColourHair(preview ? preview->GetComponentInChildren<engine::Renderer>(true) : nullptr,
                   ui::UITextControl::HairColor(0));
    }
}

void CharacterCreatePanel::ChooseSchool(int school) {
    if (auto* creation = Creation())
        creation->m_school = school;
    ShowOnly(playerMale.get(), "Preparatory", school);
    ShowOnly(playerFemale.get(), "Preparatory", school);
}

void CharacterCreatePanel::OnHairClick(int k) {
    if (auto* creation = Creation())
        creation->m_hairType = k;
    ShowOnly(playerMale.get(), "Hairs", k);
    ShowOnly(playerFemale.get(), "Hairs", k < FemaleStyles ? k : FemaleStyles - 1);
}

void CharacterCreatePanel::OnFaceClick(int k) {
    if (auto* creation = Creation())
        creation->m_faceType = k;
    ShowOnly(playerMale.get(), "Faces", k);
    ShowOnly(playerFemale.get(), "Faces", k < FemaleStyles ? k : FemaleStyles - 1);
}

void CharacterCreatePanel::OnHairColorClick(int k) {
    if (auto* creation = Creation())
        creation->m_hairColorType = k;
    ChangeAllHairColors(ui::UITextControl::HairColor(k));
}

void CharacterCreatePanel::ChangeAllHairColors(engine::Color colour) {
    ColourHair(hairRenderer.get(), colour);
}

void CharacterCreatePanel::ColourHair(engine::Renderer* renderer, engine::Color colour) {
    ui::BaseBody::ColourHairBeside(renderer, colour);
}

void CharacterCreatePanel::SetStyleButtons(bool interactable) {
    for (const auto* row : {&charHairBtn, &charFaceBtn}) {
        for (const auto& button : *row) {
            if (auto* b = button.get())
                b->SetInteractable(interactable);
        }
    }
}

// Pictures 0 .. count-1 from the rows, the rest cleared.
void CharacterCreatePanel::SetPictures(const std::vector<std::string>& hair,
                                       const std::vector<std::string>& face, int count) {
    auto fill = [count](const std::vector<engine::Ref<engine::Image>>& images,
                        const std::vector<std::string>& pictures) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            if (auto* image = images[i].get())
                image->sprite = static_cast<int>(i) < count && i < pictures.size() ? pictures[i]
                                                                                   : std::string();
        }
    };
    fill(charHairRenderer, hair);
    fill(charFaceRenderer, face);
}

void CharacterCreatePanel::ShowOnly(engine::GameObject* preview, const char* group, int index) {
    engine::GameObject* children = Group(preview, group);
    if (!children)
        return;
    for (std::size_t i = 0; i < children->childCount(); ++i)
        children->GetChild(i)->SetActive(static_cast<int>(i) == index);
}

}  // namespace frontend
