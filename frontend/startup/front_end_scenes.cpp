/*
 * Registers a builder for each front-end scene and holds the one that sets up Init in code. That
 * builder loads the assets first, then creates the loading screens, the start-up loader, the data
 * holder, the item containers, the web API and the game connection, and copies the loaded values
 * into them. It opens no screen itself: InitLoader does so in its Start, through the
 * MultiSceneHelper made here. An asset that fails to load is replaced by a default object, so one
 * broken file does not stop the others.
 */
#include "frontend/startup/front_end_scenes.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "frontend/account/api_manager.h"
#include "frontend/account/login_screen.h"
#include "frontend/characters/character_scene.h"
#include "frontend/data/account_data_so.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/startup/client_settings.h"
#include "frontend/startup/init_loader.h"
#include "frontend/startup/loader_scene.h"
#include "frontend/startup/loading_rotate.h"
#include "frontend/startup/multi_scene_helper.h"
#include "frontend/startup/scene_names.h"
#include "frontend/startup/server_connect.h"
#include "frontend/startup/server_list_asset.h"
#include "frontend/web/rest_web_client.h"
#include "frontend/web/web_addresses.h"
#include "items/containers/container_layout.h"
#include "items/containers/instance_container.h"
#include "items/panels/gui_texts_asset.h"
#include "items/panels/gui_xml.h"
#include "items/skillbar/skill_window_object.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "ui/chat/macro_chat_data_list.h"
#include "ui/dialog/player_modal.h"
#include "ui/hud/gameplay_panels.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/quest_log.h"
#include "ui/hud/scene_singletons.h"
#include "ui/options/audio_layout.h"
#include "world/maps/gameplay_ui_holder.h"
#include "world/maps/gate_services_component.h"

namespace frontend {
namespace {

// A broken asset is logged and its defaults serve: no developer switch turns itself on.
template <typename T>
std::shared_ptr<T> LoadOrDefault(std::shared_ptr<T> (*load)(), const char* what) {
    // T needs a default constructor, and only exceptions derived from std::exception are caught.
    // For example, a time-out of 0 makes ClientSettings::Load throw, and the caller gets a new
    // ClientSettings with 30 seconds and all three developer flags false.
    try {
        return load();
    } catch (const std::exception& e) {
        engine::Log::Error("{} not loaded: {}", what, e.what());
        return std::make_shared<T>();
    }
}

// The account web API's paths under its base address.
std::vector<Service> AccountServices() {
    // The enumerator register_ ends in an underscore because register is a reserved word in C++.
    return {{ServiceType::login, "/login"},
            {ServiceType::register_, "/register"},
            {ServiceType::CharacterSelection, "/characters"},
            {ServiceType::CreateCharacter, "/characters/create"},
            {ServiceType::DeleteCharacter, "/characters/delete"},
            {ServiceType::SelectedCharacter, "/characters/selected"},
            {ServiceType::VerifyToken, "/token/verify"}};
}

// A full-screen canvas with the screen's component; the bar is added by MakeBar.
LoaderScene* MakeLoadingScreen(const char* name, engine::RectTransform& parent) {
    auto& screen = engine::RectTransform::Create(name, &parent);
    // Anchors at opposite corners with no extra size make the screen follow its parent's size.
    screen.SetAnchors({0, 0}, {1, 1});
    screen.SetSizeDelta({0, 0});
    screen.gameObject().AddComponent<engine::Canvas>();
    return screen.gameObject().AddComponent<LoaderScene>();
}

// The progress bar along the bottom of a screen, ranging over 0..1.
void MakeBar(LoaderScene& screen) {
    auto& parent = engine::RectTransform::Of(screen.gameObject());
    auto& bar = engine::RectTransform::Create("ProgressBar", &parent);
    // Runs from 10% to 90% of the width and from 5% to 8% of the height, so the bar is 80% wide
    // and 3% high at any resolution.
    bar.SetAnchors({0.1f, 0.05f}, {0.9f, 0.08f});
    bar.SetSizeDelta({0, 0});
    auto& fill = engine::RectTransform::Create("Fill", &bar);
    fill.gameObject().AddComponent<engine::Image>();
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    // The slider shows its value by resizing this rectangle, so the fill has to exist before it is
    // linked.
    slider->fillRect = &fill;
    // Display only: the player must not be able to drag the progress.
    slider->SetInteractable(false);
    // The screen moves the bar through this pointer; MakeLoadingScreen alone leaves it unset.
    screen._slider = slider;
}

// Components are added first and their fields filled afterwards, so a value set here is not yet
// there in a component's Awake. Anything that depends on one, such as the choice of first screen
// by isDev, belongs in Start or later.
void BuildInit() {
    // Each asset falls back on its own: a broken server list, for instance, leaves the client
    // settings as loaded.
    auto settings = LoadOrDefault(&ClientSettings::Load, "Client settings");
    auto servers = LoadOrDefault(&ServerListAsset::Load, "Server list");
    auto account = LoadOrDefault(&AccountDataSO::Load, "Account data");
    auto layout = LoadOrDefault(&items::ContainerLayout::Load, "Container layout");
    auto texts = LoadOrDefault(&items::GuiTextsAsset::Load, "UI texts");
    // A static value, so it is set without a RestWebClient object.
    RestWebClient::timeoutSeconds = settings->webRequestTimeoutSeconds;

    // The manager's object: the first-load screen, then the normal screen whose first child
    // carries the map's loading picture.
    auto& managerRect = engine::RectTransform::Create("MultiSceneHelper");
    auto* manager = managerRect.gameObject().AddComponent<MultiSceneHelper>();
    LoaderScene* first = MakeLoadingScreen("FirstLoader", managerRect);
    auto& spinner =
        engine::RectTransform::Create("Spinner", &engine::RectTransform::Of(first->gameObject()));
    spinner.gameObject().AddComponent<engine::Image>();
    // The rotating component sits on the screen and turns the spinner, a separate child, so the
    // bar does not turn with it.
    first->gameObject().AddComponent<LoadingRotate>()->mainObject = &spinner.gameObject();
    MakeBar(*first);
    LoaderScene* normal = MakeLoadingScreen("Loader", managerRect);
    // Create the picture before the bar: that keeps it the first child. With MakeBar called
    // earlier, the bar would take that place.
    auto& picture = engine::RectTransform::Create("LoadingPicture",
                                                  &engine::RectTransform::Of(normal->gameObject()));
    picture.SetAnchors({0, 0}, {1, 1});
    picture.SetSizeDelta({0, 0});
    picture.gameObject().AddComponent<engine::Image>();
    MakeBar(*normal);
    // The two screens have the same component type, so swapping these pointers would compile and
    // show the wrong screen.
    manager->_firstLoader = first;
    manager->_loader = normal;
    auto* camera = engine::GameObject::Create("EntryCamera");
    camera->SetTag("MainCamera");
    manager->_entryCamera = camera;

    auto* initObject = engine::GameObject::Create("InitLoader");
    auto* init = initObject->AddComponent<InitLoader>();
    // Decides in InitLoader::Start between the server entry and the login scene.
    init->isDev = settings->isDev;
    auto* devMark = engine::GameObject::Create("DevMark", &initObject->transform());
    // Hidden until InitLoader::Start sets it to match isDev.
    devMark->SetActive(false);
    init->_devMark = devMark;

    auto* data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    // Replaces the blank record the holder made for itself. If Init is built again while an
    // earlier holder lives, that one keeps its own record and this new object is destroyed in
    // Start.
    data->_accountDataSO = account;

    auto* holder =
        engine::GameObject::Create("InstanceContainer")->AddComponent<items::InstanceContainer>();
    // Separate from isDev and isDevelopmentMode: the three switches come from the same asset but
    // are set independently.
    holder->isDevMode = settings->isDevMode;
    // Each container is made from the one layout under its own name, so a new container needs both
    // a line here and a name the layout knows.
    holder->inventory = layout->Make("inventory");
    holder->equipment = layout->Make("equipment");
    holder->inventoryHotkey = layout->Make("inventoryHotkey");
    holder->inventoryNPC = layout->Make("inventoryNPC");
    holder->inventoryTrade = layout->Make("inventoryTrade");
    holder->inventoryTradeClient = layout->Make("inventoryTradeClient");
    holder->inventoryVend = layout->Make("inventoryVend");
    holder->locker = layout->Make("locker");
    holder->itemUpgrade = layout->Make("itemUpgrade");
    // The two skill containers go through their own maker, which gets the whole layout and the
    // name.
    holder->skill = items::MakeSkillContainer(*layout, "skill");
    holder->skillHotkey = items::MakeSkillContainer(*layout, "skillHotkey");
    holder->quest = std::make_shared<ui::QuestHolderObject>();
    holder->macroChatDataList = LoadOrDefault(&ui::MacroChatDataList::FromAsset, "Chat macros");

    auto* gui = engine::GameObject::Create("GuiXML")->AddComponent<items::GuiXML>();
    // The cast limits the assignment to the GuiTexts part, so the rest of the component is
    // untouched. The texts are copied, and the loaded asset may go when this function ends.
    static_cast<items::GuiTexts&>(*gui) = *texts;

    auto* api = engine::GameObject::Create("APIManager")->AddComponent<APIManager>();
    auto addresses = LoadOrDefault(&WebAddresses::Load, "Web addresses");
    // Both base addresses get the same value, so staging and production requests reach the same
    // API. The service paths, such as "/login", are kept apart from it.
    api->_stagingBaseURL = addresses->accountApi;
    api->_prodBaseURL = addresses->accountApi;
    api->proxyServices = AccountServices();
    engine::GameObject::Create("PathManager")->AddComponent<PathManager>();

    engine::GameObject::Create("PlayerModal")->AddComponent<ui::PlayerModal>();
    engine::GameObject::Create("GateServices")->AddComponent<world::GateServices>();
    // The map scenes instantiate the gameplay interface from this template path.
    engine::GameObject::Create("GameplayUiHolder")
        ->AddComponent<world::GameplayUiHolder>()
        ->UIGameplay = ui::GameplayInterfacePath;
    engine::GameObject::Create("EventSystemManager")->AddComponent<ui::EventSystemManager>();
    engine::GameObject::Create("Instance")->AddComponent<ui::PersistentInstance>();
    engine::GameObject::Create("GuiTexture")->AddComponent<ui::GuiTexture>();
    ui::KeepAudioManager();

    // Named as the game scenes look the connection up.
    auto* clientObject = engine::GameObject::Create("ServerConnection");
    auto* client = clientObject->AddComponent<net::Client>();
    // The flag comes from the client settings and the addresses from the server list. If only the
    // settings fail to load, the flag is false while the addresses are still those of the list.
    client->isDevelopmentMode = settings->isDevelopmentMode;
    client->developmentServerAddress = servers->developmentServerAddress;
    client->portToConnect = servers->portToConnect;
    client->mainServerAddress = servers->mainServerAddress;
    clientObject->AddComponent<net::ThreadManager>();
}

}  // namespace

// Call this before the first scene is loaded. The builders capture nothing, so they can outlive
// this call; each reads what it needs when its scene is built.
void RegisterFrontEndScenes() {
    engine::SceneManager::Register(SceneNames::Init, [](engine::Scene) { BuildInit(); });
    engine::SceneManager::Register(SceneNames::ClientLoginTemp, [](engine::Scene) {
        // Loaded again here, apart from the copy BuildInit gave to APIManager, so this scene does
        // not depend on that object.
        auto addresses = LoadOrDefault(&WebAddresses::Load, "Web addresses");
        // The slash is added here, so the asset's value should come without one: "a/b" becomes
        // "a/b/".
        BuildLoginScreen(
            {addresses->settingsDocument + "/", addresses->ipEcho, addresses->website});
    });
    engine::SceneManager::Register(SceneNames::GameSessionPrompt,
                                   [](engine::Scene) { BuildSessionPrompt(); });
    // InitLoader opens this scene in place of the login when isDev is set.
    engine::SceneManager::Register(SceneNames::ServerEntry, [](engine::Scene) {
        engine::GameObject::Create("ServerConnect")
            ->AddComponent<ZORMobile::Networking::ServerConnect>();
    });
    engine::SceneManager::Register(SceneNames::CharacterSelection,
                                   [](engine::Scene) { BuildCharacterScene(); });
    engine::SceneManager::Register(SceneNames::Settings,
                                   [](engine::Scene) { ui::BuildSettingsScene(); });
}

}  // namespace frontend
