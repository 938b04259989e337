/*
 * Builds the whole character scene in code: the objects first, then the components on them, and
 * last the listeners that join buttons to components. Small helpers make boxes, labels, buttons
 * and pictures, and BuildCharacterScene hands their results to component fields as it goes.
 * Listeners are added at the end because they capture components that must already exist. The
 * order in which a slot's parts are created is a contract with the list code, which finds them by
 * position and not by name.
 */
#include "frontend/characters/character_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "frontend/account/authentication.h"
#include "frontend/characters/bare_preview.h"
#include "frontend/characters/char_creation_cam_zoom.h"
#include "frontend/characters/character_create_manager.h"
#include "frontend/characters/character_create_panel.h"
#include "frontend/characters/character_creation.h"
#include "frontend/characters/character_delete_manager.h"
#include "frontend/characters/character_login_manager.h"
#include "frontend/characters/character_selection_data.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/characters/logo_carousel.h"
#include "frontend/characters/rotate_player.h"
#include "frontend/startup/scene_names.h"
#include "ui/chat/chat_layout.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/looks/character_looks.h"
#include "world/registry/player_handler.h"
#include "world/scenes/map_scenes.h"

namespace frontend {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// One loop makes the slots and both sets of spawn places from this number, so the three lists get
// the same length.
constexpr int Slots = 4;
// The order matters: the list code addresses these by index, counting the slot's own image as 0.
// ExpBar, at 1 here, is therefore image 2, SacredGate is 4, Brawler is 7 and Shaman is 10.
// Inserting or moving a name means changing the index constants in the list code too.
const char* const SlotImages[] = {"Frame",   "ExpBar",  "BadgeFrame", "SacredGate", "MysticPeak",
                                  "Phoenix", "Brawler", "Swordsman",  "Archer",     "Shaman"};

// The base of the other interface helpers: makes a named rect under the parent and places it there
// with the given size.
RectTransform& Box(const std::string& name, RectTransform& parent, Vector2 position, Vector2 size) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Label* Text(const std::string& name, RectTransform& parent, Vector2 position) {
    auto* label = Box(name, parent, position, {300, 40}).gameObject().AddComponent<engine::Label>();
    // Labels lie on top of buttons and slots, so they must not catch the press meant for what is
    // below.
    label->raycastTarget = false;
    return label;
}

engine::Button* PressButton(const std::string& name, RectTransform& parent, Vector2 position,
                            Vector2 size = {160, 60}) {
    auto& rect = Box(name, parent, position, size);
    // The image gives the button its picture and its area for presses. It has to be on the same
    // object, because the creation panel later fetches the image from the button's own object.
    rect.gameObject().AddComponent<engine::Image>();
    return rect.gameObject().AddComponent<engine::Button>();
}

engine::Image* Picture(const std::string& name, RectTransform& parent, Vector2 position,
                       Vector2 size) {
    auto* image = Box(name, parent, position, size).gameObject().AddComponent<engine::Image>();
    // As with labels, a picture inside a slot must let the press through to the slot's button.
    image->raycastTarget = false;
    return image;
}

// One list slot: its own image and button, three labels, then images 1 to 10.
GameObject& MakeSlot(int index, RectTransform& parent) {
    // The slots stand 300 apart and centred: x is -450, -150, 150 and 450 for index 0 to 3.
    auto& slot =
        Box("Slot" + std::to_string(index), parent, {-450.0f + 300.0f * index, -250}, {280, 160});
    // Must be on the slot object itself, where it takes place 0 in the image list; without it the
    // ten pictures below would all move down by one.
    slot.gameObject().AddComponent<engine::Image>();
    slot.gameObject().AddComponent<engine::Button>();
    // Name, Level and ClassName must stay in this order, since the list code writes to labels 0, 1
    // and 2.
    Text("Name", slot, {0, 50});
    Text("Level", slot, {0, 10});
    Text("ClassName", slot, {0, -30});
    for (std::size_t i = 0; i < std::size(SlotImages); ++i) {
        auto* image = Picture(SlotImages[i], slot, {-120.0f + 24.0f * i, -65}, {20, 20});
        // Index 1 is ExpBar. The filled type lets a fill amount from 0 to 1 show only part of the
        // bar.
        if (i == 1) {
            image->type = engine::Image::Type::Filled;
            image->fillMethod = engine::Image::FillMethod::Horizontal;
        }
        // The school and class badges, from index 3 on, start switched off. FillSlot turns on the
        // ones that fit the character, while the frame, bar and badge frame stay visible.
        if (i >= 3)
            image->SetEnabled(false);
    }
    // A slot stays hidden until a character is put into it, so unused slots never show empty
    // labels.
    slot.gameObject().SetActive(false);
    return slot.gameObject();
}

// Makes a plain object under a parent, without the rect that Box adds; used for things that stand
// in the world and not on the canvas.
GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform());
}

// Takes the template from the resources when there is one and otherwise the bare one. The caller
// builds the bare template in either case, as it is an ordinary argument.
engine::ObjectTemplate TemplateOr(const char* path, engine::ObjectTemplate bare) {
    const engine::ObjectTemplate* found = engine::Resources::LoadTemplate(path);
    return found ? *found : std::move(bare);
}

// Reports both the press and the release, which a click listener cannot do; the turn buttons need
// both to know how long they are held. Each listener keeps its own copy of the callback.
void OnPress(engine::Button& button, std::function<void(bool)> pressed) {
    auto* trigger = button.gameObject().AddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::PointerDown,
                         [pressed](engine::BaseEventData&) { pressed(true); });
    trigger->AddListener(engine::EventTriggerType::PointerUp,
                         [pressed](engine::BaseEventData&) { pressed(false); });
}

// Makes a scrollbar and a row of logos below one area. It returns the bar and hands the row out
// through content, because the caller adds the swipe component to the row and gives it the bar.
engine::Scrollbar* Carousel(const char* name, RectTransform& parent, Vector2 position, int logos,
                            GameObject*& content) {
    auto& area = Box(name, parent, position, {600, 160});
    auto& barRect = Box("Scrollbar", area, {0, -70}, {600, 20});
    barRect.gameObject().AddComponent<engine::Image>();
    auto* bar = barRect.gameObject().AddComponent<engine::Scrollbar>();
    auto& row = Box("Content", area, {0, 10}, {600, 120});
    for (int i = 0; i < logos; ++i) {
        // Logos are 130 apart starting at -200, so four of them stand at -200, -70, 60 and 190.
        auto& logo = Box("Logo" + std::to_string(i), row, {-200.0f + 130.0f * i, 0}, {120, 120});
        logo.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
        // Every logo starts at half size, with none standing out as chosen yet.
        logo.gameObject().transform().SetLocalScale({0.5f, 0.5f, 0});
    }
    content = &row.gameObject();
    return bar;
}

// Keeps its object across scene loads once the scene that made it has been built.
class KeptAcrossLoads : public engine::Component {
public:
    // Marks the whole object, so whatever else sits on it is kept as well. That is why the player
    // handler is put on the same holder.
    void Awake() override { engine::Object::DontDestroyOnLoad(&gameObject()); }
};

void KeepPlayerHandler() {
    // The world's registry must already exist when the validation answer arrives.
    if (world::PlayerHandler::Instance)
        return;
    // A rebuild of the scene, as after Back or a deletion, returns above while Instance is set, so
    // no second registry is made.
    auto* holder = GameObject::Create("PlayerHandler");
    holder->AddComponent<KeptAcrossLoads>();
    holder->AddComponent<world::PlayerHandler>();
}

}  // namespace

void BuildCharacterScene() {
    KeepPlayerHandler();
    // The validation answer enters the character's map from here.
    world::MapScenes::AddMaplist(*GameObject::Create("Maplist"));
    auto& root = RectTransform::Create(SceneNames::CharacterSelection);
    root.gameObject().AddComponent<engine::Canvas>();
    // The scene's components live on this object beside the canvas. Switching between list and
    // creation panel does not deactivate it, so they keep working while either panel is hidden.
    auto* screen = GameObject::Create("CharacterScreen");
    ui::AddWordFilter(*screen);

    // Places and platforms of the previews.
    auto* areas = GameObject::Create("SpawnAreas");
    auto* platforms = GameObject::Create("Platforms");
    auto* listPlatform = Child(*platforms, "List");
    auto* creationPlatform = Child(*platforms, "Creation");
    // The scene opens on the list, so the creation platform starts hidden, the same state that
    // ShowCreation(false) produces.
    creationPlatform->SetActive(false);
    auto* spawn = GameObject::Create("CharCreationSpawn");
    auto* camera = GameObject::Create("CreationCamera");
    // The resting place of the camera. The male face target below lies 0.65 higher and 3.95
    // further along z, the female one 0.5 higher and 4 further.
    camera->transform().SetPosition({-1.66f, 4.0f, 10.0f});
    auto* maleFace = GameObject::Create("FaceZoomMale");
    maleFace->transform().SetPosition({-1.66f, 4.65f, 13.95f});
    auto* femaleFace = GameObject::Create("FaceZoomFemale");
    femaleFace->transform().SetPosition({-1.66f, 4.5f, 14.0f});

    // The list.
    auto& list = Box("SelectionPanel", root, {0, 0}, {1280, 720});
    auto* selection = screen->AddComponent<CharacterSelectionData>();
    for (int i = 0; i < Slots; ++i) {
        selection->_CharSelectList.emplace_back(&MakeSlot(i, list));
        auto* male = Child(*areas, "Male" + std::to_string(i));
        // Previews stand 2 apart, at x -3, -1, 1 and 3. The male and female places of a slot share
        // x, and only one of them is used for a given character.
        male->transform().SetPosition({-3.0f + 2.0f * i, 0, 0});
        auto* female = Child(*areas, "Female" + std::to_string(i));
        female->transform().SetPosition({-3.0f + 2.0f * i, 0, 0.2f});
        selection->_characterSpawnAreaMale.emplace_back(&male->transform());
        selection->_characterSpawnAreaFemale.emplace_back(&female->transform());
    }
    // The male template must come first: the list code picks by index, 0 for male and 1 for
    // female.
    selection->characterTemplates = {
        TemplateOr(CharacterTemplates::SelectMale,
                   ui::WithPreviewLooks(BarePreview("SelectMale", "m_player", 0))),
        TemplateOr(CharacterTemplates::SelectFemale,
                   ui::WithPreviewLooks(BarePreview("SelectFemale", "w_player", 0)))};
    auto* createButton = PressButton("CreateButton", list, {-300, -380});
    auto* deleteButton = PressButton("DeleteButton", list, {0, -380});
    auto* startButton = PressButton("StartButton", list, {300, -380});
    auto* settingsButton = PressButton("SettingsButton", list, {560, 320}, {60, 60});
    // The list component keeps these references because it switches the buttons itself: delete and
    // start stay off until a character is chosen, and create depends on the number of characters
    // remaining.
    selection->_createButton = createButton;
    selection->_deleteButton = deleteButton;
    selection->_startButton = startButton;
    selection->_createRemain = Text("CreateRemain", list, {0, -320});

    // The creation panel.
    auto& creationRect = Box("CreationPanel", root, {0, 0}, {1280, 720});
    // This component sits on the panel's own object, which is switched off at the end of this
    // section, so it is active only while the panel is shown.
    auto* panel = creationRect.gameObject().AddComponent<CharacterCreatePanel>();
    panel->CharCreationSpawn = &spawn->transform();
    panel->malePreview =
        TemplateOr(CharacterTemplates::CreateMale, BarePreview("CreateMale", "m_player", 6));
    panel->femalePreview =
        TemplateOr(CharacterTemplates::CreateFemale, BarePreview("CreateFemale", "w_player", 5));
    // Carousel sets both row pointers through its last parameter, so they are valid only after the
    // two calls below.
    GameObject* classRow = nullptr;
    GameObject* schoolRow = nullptr;
    auto* classBar = Carousel("ClassCarousel", creationRect, {-300, 250}, 4, classRow);
    auto* schoolBar = Carousel("SchoolCarousel", creationRect, {300, 250}, 3, schoolRow);
    auto* classSwipe = classRow->AddComponent<ClassSwipe>();
    classSwipe->scrollbar = classBar;
    classSwipe->panelObject = &creationRect.gameObject();
    // Both logo lists grow in the same pass, so one index gives the same class in each, for
    // example UI/Classes/BrawlerActive and UI/Classes/Brawler at 0.
    for (const char* name : {"Brawler", "Swordsman", "Archer", "Shaman"}) {
        classSwipe->chosenLogos.push_back(std::string("UI/Classes/") + name + "Active");
        classSwipe->otherLogos.push_back(std::string("UI/Classes/") + name);
    }
    auto* schoolSwipe = schoolRow->AddComponent<SchoolSwipe>();
    schoolSwipe->scrollbar = schoolBar;
    schoolSwipe->panelObject = &creationRect.gameObject();
    for (const char* name : {"SacredGate", "MysticPeak", "Phoenix"}) {
        // The backgrounds are objects of their own outside the canvas and start hidden. Their
        // order follows the school numbers the panel uses, 0 to 2.
        auto* background = GameObject::Create(std::string(name) + "Background");
        background->SetActive(false);
        schoolSwipe->backgrounds.emplace_back(background);
    }
    // Class buttons run down the left side at y 150, 80, 10 and -60; the school buttons mirror
    // them on the right.
    for (int i = 0; i < 4; ++i)
        panel->charClassBtn.emplace_back(
            PressButton("Class" + std::to_string(i), creationRect, {-580, 150.0f - 70 * i}));
    for (int i = 0; i < 3; ++i)
        panel->charSchoolBtn.emplace_back(
            PressButton("School" + std::to_string(i), creationRect, {580, 150.0f - 70 * i}));
    // Hair and face share one loop because they have the same number of buttons, which keeps all
    // their lists in step.
    for (int i = 0; i < CharacterCreatePanel::HairStyles; ++i) {
        auto* hair =
            PressButton("Hair" + std::to_string(i), creationRect, {-400.0f + 70 * i, 60}, {60, 60});
        auto* face = PressButton("Face" + std::to_string(i), creationRect, {-400.0f + 70 * i, -10},
                                 {60, 60});
        panel->charHairBtn.emplace_back(hair);
        panel->charFaceBtn.emplace_back(face);
        panel->charHairRenderer.emplace_back(hair->gameObject().GetComponent<engine::Image>());
        panel->charFaceRenderer.emplace_back(face->gameObject().GetComponent<engine::Image>());
        const std::string n = std::to_string(i);
        panel->charSpriteMaleLogoHair.push_back("UI/Hair/Male" + n);
        panel->charSpriteMaleLogoFace.push_back("UI/Face/Male" + n);
        // Female paths stop at index 4, so code that walks the six buttons must not read the
        // female lists at 5.
        if (i < CharacterCreatePanel::FemaleStyles) {
            panel->charSpriteFemaleLogoHair.push_back("UI/Hair/Female" + n);
            panel->charSpriteFemaleLogoFace.push_back("UI/Face/Female" + n);
        }
    }
    for (int i = 0; i < CharacterCreatePanel::HairColours; ++i)
        panel->charHairColorBtn.emplace_back(PressButton(
            "HairColor" + std::to_string(i), creationRect, {-400.0f + 50 * i, -80}, {40, 40}));
    auto& nameRect = Box("NameField", creationRect, {0, -180}, {400, 50});
    nameRect.gameObject().AddComponent<engine::Image>();
    auto* nameField = nameRect.gameObject().AddComponent<engine::InputField>();
    nameField->textComponent = Text("Text", nameRect, {0, 0});
    auto* confirm = PressButton("ConfirmButton", creationRect, {200, -260});
    auto* back = PressButton("BackButton", creationRect, {-200, -260});
    auto* faceZoom = PressButton("FaceZoomButton", creationRect, {560, -200}, {60, 60});
    // Lies exactly over the face zoom button and starts hidden; the zoom component holds both
    // objects so that one can take the place of the other.
    auto* defaultZoom = PressButton("DefaultZoomButton", creationRect, {560, -200}, {60, 60});
    defaultZoom->gameObject().SetActive(false);
    auto* turnLeft = PressButton("TurnLeft", creationRect, {-120, -120}, {60, 60});
    auto* turnRight = PressButton("TurnRight", creationRect, {120, -120}, {60, 60});
    // Hidden only once its contents are complete; OnCreateButtonClick switches it on.
    creationRect.gameObject().SetActive(false);

    // Busy indicator, message line and dialog over everything.
    auto& loaderRect = Box("WebLoader", root, {0, 0}, {0, 0});
    // Anchors at opposite corners with a size of zero stretch the loader over the whole canvas,
    // whatever its size.
    loaderRect.SetAnchors({0, 0}, {1, 1});
    // The loader covers everything, but does not itself catch presses.
    loaderRect.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
    loaderRect.gameObject().SetActive(false);
    auto& message = Box("Message", root, {0, 300}, {600, 50});
    auto* errorText = Text("Text", message, {0, 0});
    message.gameObject().SetActive(false);
    // Built after the panels, so that it comes later among the root's children and lies over them.
    ui::BuildDialog(root);

    // The scene's components.
    auto* hub = screen->AddComponent<CharacterSelectionInstance>();
    hub->webLoader = &loaderRect.gameObject();
    hub->errorText = errorText;
    auto* auth = screen->AddComponent<ZORMobile::Authentication::Authentication>();
    hub->authentication = auth;
    auto* deletion = screen->AddComponent<CharacterDeleteManager>();
    auto* login = screen->AddComponent<ZORMobile::Authentication::CharacterLoginManager>();
    auto* create = screen->AddComponent<CharacterCreateManager>();
    create->_nameField = nameField;
    screen->AddComponent<DialogResponse>();
    auto* creation = screen->AddComponent<CharacterCreation>();
    creation->_characterSelection = &list.gameObject();
    creation->_characterCreation = &creationRect.gameObject();
    creation->_characterSpawnArea = areas;
    // Index 0 is the list's platform and 1 the creation one, as ShowCreation expects; swapped,
    // each view would show the other's platform.
    creation->_characterPlatform = {engine::Ref<GameObject>(listPlatform),
                                    engine::Ref<GameObject>(creationPlatform)};
    auto* zoom = screen->AddComponent<CharCreationCamZoom>();
    zoom->cam = &camera->transform();
    zoom->faceZoomMalePos = &maleFace->transform();
    zoom->faceZoomFemalePos = &femaleFace->transform();
    zoom->defaultZoomBtn = &defaultZoom->gameObject();
    zoom->faceZoomBtn = &faceZoom->gameObject();
    auto* turn = screen->AddComponent<RotatePlayer>();

    // The order matters: the first call activates the panel's object, so the panel handles the
    // second one while active. The captured pointers are plain, so here and below the listeners
    // rely on the components living as long as the buttons.
    createButton->onClick.AddListener([creation, panel] {
        creation->OnCreateButtonClick();
        panel->OnClickCreateButton();
    });
    deleteButton->onClick.AddListener([deletion] { deletion->DeleteCharacter(); });
    startButton->onClick.AddListener([login] { login->StartGame(); });
    settingsButton->onClick.AddListener([deletion] { deletion->OpenSettings(); });
    confirm->onClick.AddListener([create] { create->CreateCharacter(); });
    // The panel hears of the press only after the scene reload has been requested and its object
    // has been hidden.
    back->onClick.AddListener([creation, panel] {
        creation->OnBackButtonClick();
        panel->OnClickBackButton();
    });
    faceZoom->onClick.AddListener([zoom] { zoom->ZoomOnFace(); });
    defaultZoom->onClick.AddListener([zoom] { zoom->DefaultZoom(); });
    // The same callback receives true on press and false on release, so turning can last as long
    // as the button is held.
    OnPress(*turnLeft, [turn](bool pressed) { turn->LeftTogglePressed(pressed); });
    OnPress(*turnRight, [turn](bool pressed) { turn->RightTogglePressed(pressed); });
}

}  // namespace frontend
