/*
 * Runs the gameplay HUD as a single hub: it publishes itself under several interfaces, refreshes
 * its labels on the fixed step and answers the HUD's buttons. Player data is reached through
 * playerCoordinate_, which SetPlayerCoordinate supplies; without it the player lookup gives null,
 * the level is 0 and the map text stays as it is. Awake has to run before the first FixedUpdate
 * because it provides the clock function. The window methods switch canvases in groups, so that
 * trade, inventory, equipment and main view agree with each other. Widget refs are tested before
 * use, so a scene may leave widgets out.
 */
#include "ui/hud/ui_hud_functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/ping.h"
#include "engine/ui/markup.h"
#include "engine/ui/number_format.h"
#include "frontend/startup/client_settings.h"
#include "items/containers/i_player_items.h"
#include "items/panels/gui_xml.h"
#include "ui/chat/i_chat_send.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/hud/gui_text.h"
#include "ui/hud/player_statistics.h"
#include "world/actors/i_local_player.h"
#include "world/maps/maplist.h"
#include "world/maps/player_conflict.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit.h"

namespace ui {

namespace {

using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;

// localtime_r writes into the caller's own struct, where localtime would return a shared static
// one.
std::tm SystemLocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Rounds down and not towards zero, so -0.5 becomes -1 where a plain cast would give 0. Without
// this, the coordinates on both sides of the origin would read 0.
std::int64_t FloorToWhole(float value) {
    // Converting a NaN or an infinity to an integer is undefined, so both give 0.
    if (!std::isfinite(value))
        return 0;
    // Lies just under the 64-bit maximum of about 9.22e18, so the clamped value always fits the
    // cast.
    constexpr double limit = 9.0e18;
    return static_cast<std::int64_t>(
        std::clamp(std::floor(static_cast<double>(value)), -limit, limit));
}

void SetShown(const engine::Ref<engine::Label>& label, bool shown) {
    if (label)
        label->gameObject().SetActive(shown);
}

// Switches the canvas component alone and leaves its object active, whereas SetShown switches the
// whole object.
void SetCanvas(const engine::Ref<engine::Canvas>& canvas, bool enabled) {
    if (canvas)
        canvas->SetEnabled(enabled);
}

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char matters
// because isspace is undefined for negative values, which bytes outside ASCII can have.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The portrait and attack icon of a class; -1 for a class without one.
int AvatarIndex(CharacterClassEnum charClass) {
    // The index picks from both `avatar` and `classAttackBTN`, so both lists have to keep this
    // order. A class not listed here gets neither picture.
    switch (charClass) {
        case CharacterClassEnum::SwordsmanMale:
            return 0;
        case CharacterClassEnum::BrawlerMale:
            return 1;
        case CharacterClassEnum::ArcherFemale:
            return 2;
        case CharacterClassEnum::ShamanFemale:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

void UIHUDFunctions::Awake() {
    // A hub that wakes later replaces an earlier one here, unlike the singletons that keep their
    // first copy.
    Instance = this;
    IHudHub::Instance.Set(this);
    IChatHud::Instance.Set(this);
    world::IPlayerHudLink::Instance.Set(this);
    // A clock set before waking is kept. Otherwise the system clock fills in, so
    // RefreshClockAndGold has something to call.
    if (!localTime)
        localTime = SystemLocalTime;
    if (chatInput)
        chatInput->SetCharacterLimit(ChatCharacterLimit);
    if (whisperButton)
        whisperButton->onClick.AddListener([this] { OnWhisper(); });
}

void UIHUDFunctions::Start() {
    if (pingAddress.empty()) {
        // The default goes in before the settings are read, so a load that throws leaves a usable
        // address. An address that was already set skips the settings.
        pingAddress = DefaultPingAddress;
        try {
            pingAddress = frontend::ClientSettings::Load()->pingAddress;
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Client settings: ") + e.what());
        }
    }
    StartTask(RepeatPing());
}

void UIHUDFunctions::FixedUpdate() {
    RefreshClockAndGold();
    RefreshMap();
    ChooseAvatar();
    RefreshLeftHand();
    ToggleShowcase();
    RefreshStepRate();
}

void UIHUDFunctions::SetPlayerCoordinate(engine::Ref<engine::Transform> coordinate) {
    playerCoordinate_ = std::move(coordinate);
}

// Looks the component up on each call and keeps no pointer, so a player object that has gone gives
// null and not a stale address.
world::ILocalPlayer* UIHUDFunctions::LocalPlayer() const {
    engine::Transform* coordinate = playerCoordinate_.get();
    return coordinate ? coordinate->gameObject().GetComponent<world::ILocalPlayer>() : nullptr;
}

std::int32_t UIHUDFunctions::level() const {
    engine::Transform* coordinate = playerCoordinate_.get();
    auto* statistics =
        coordinate ? coordinate->gameObject().GetComponent<PlayerStatistics>() : nullptr;
    return statistics ? statistics->level : 0;
}

bool UIHUDFunctions::IsTradeOpen() const {
    // A hub without a trade canvas counts as having no trade open.
    return trade && trade->enabled();
}

void UIHUDFunctions::RefreshClockAndGold() {
    if (dateAndTimeText) {
        const std::tm now = localTime();
        // tm_mon counts from 0, hence the + 1: 5 January at 9:07 shows as "01/05 09:07".
        dateAndTimeText->SetText(fmt::format("{:02}/{:02} {:02}:{:02}", now.tm_mon + 1, now.tm_mday,
                                             now.tm_hour, now.tm_min));
    }
    // The clock runs without a player, but the gold text waits for one and until then keeps what
    // it had.
    if (!playerCoordinate_ || !goldText)
        return;
    if (const items::IPlayerItems* items = items::IPlayerItems::Instance.get())
        goldText->SetText(engine::FormatThousands(items->GetMoney()));
}

void UIHUDFunctions::RefreshMap() {
    engine::Transform* coordinate = playerCoordinate_.get();
    if (!coordinate)
        return;
    const engine::Vector3 position = coordinate->position();
    // Uses x and z, the ground plane, and leaves out y. A position of x = 12.7 and z = -3.2 shows
    // as "12 / -4".
    if (mapCoordinates)
        mapCoordinates->SetText(
            fmt::format("{0} / {1}", FloorToWhole(position.x), FloorToWhole(position.z)));
    const std::string& sceneName = engine::SceneManager::GetActiveScene().name();
    // Past this point the work is needed only after a scene change, so an unchanged scene ends the
    // step early.
    if (currentMapName == sceneName)
        return;
    const world::Maplist* maplist = world::Maplist::instance.get();
    // The name changes only when the list has the scene; until then the comparison above keeps
    // failing and the search repeats on each step.
    if (maplist && maplist->mapList) {
        for (const auto& entry : maplist->mapList->map) {
            if (entry.mapName == sceneName) {
                currentMapName = entry.mapName;
                break;
            }
        }
    }
    // The name is escaped so that markup characters in it appear as text and don't format the
    // label.
    if (mapInfoText)
        mapInfoText->SetText("[0][?] " + engine::EscapeMarkup(currentMapName));
}

void UIHUDFunctions::ChooseAvatar() {
    if (isAvatarSet)
        return;
    const int index = AvatarIndex(charClass);
    // Returns without setting isAvatarSet, so a class that isn't known yet is tried again on the
    // next step.
    if (index < 0)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (i < avatar.size() && avatar[i])
        avatar[i]->SetActive(true);
    if (attackBTN && i < classAttackBTN.size())
        attackBTN->sprite = classAttackBTN[i];
    // Set even when a picture or the attack button is missing, so the choice is made once and
    // later changes of charClass have no effect.
    isAvatarSet = true;
}

void UIHUDFunctions::RefreshLeftHand() {
    world::ILocalPlayer* player = LocalPlayer();
    if (!player)
        return;
    const CharacterClassEnum own = player->GetCharLogic().GETCLASS();
    // These two classes never show the quantity, whatever their left hand holds.
    if (own == CharacterClassEnum::SwordsmanMale || own == CharacterClassEnum::BrawlerMale) {
        SetShown(leftHandQuantity, false);
        return;
    }
    const items::IPlayerItems* items = items::IPlayerItems::Instance.get();
    // This is a zero-based index, so the player needs at least three equipment slots before it is
    // read.
    constexpr std::size_t leftHand = 2;
    if (!items || items->EquipmentSlotCount() <= leftHand || !leftHandQuantity)
        return;
    const items::EquipmentSlotView slot = items->EquipmentSlot(leftHand);
    // These two aren't opposites. With mainId 5 and subId 0xFFFF both are false, and the label
    // stays as it was; the same goes for a slot that takes neither talismans nor arrows.
    const bool holdsItem = slot.mainId != 0xFFFF && slot.subId != 0xFFFF;
    const bool empty = slot.mainId == 0xFFFF && slot.subId == 0xFFFF;
    const bool talisman = slot.firstAllowedType == ItemTypeEnum::Talisman;
    const bool arrow = slot.firstAllowedType == ItemTypeEnum::Arrow;
    if (holdsItem && (talisman || arrow)) {
        SetShown(leftHandQuantity, true);
        // The slot's first allowed type picks the word, so an arrow slot with 50 pieces shows
        // "Arrow: 50".
        leftHandQuantity->SetText(talisman ? fmt::format("Talisman: {0}", slot.amount)
                                           : fmt::format("Arrow: {0}", slot.amount));
    } else if (empty && (talisman || arrow)) {
        SetShown(leftHandQuantity, false);
    }
}

void UIHUDFunctions::ToggleShowcase() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::LeftBracket))
        return;
    // The first press creates a camera from the template and switches the player's camera off; the
    // next destroys that copy and switches the player's camera back on. The flag flips even when a
    // camera is missing, so the presses keep alternating.
    if (!onShowcase) {
        if (showcaseCam)
            instantiateCam = engine::Object::Instantiate(*showcaseCam);
        if (playerCam)
            playerCam->SetActive(false);
        onShowcase = true;
    } else {
        if (instantiateCam)
            engine::Object::Destroy(instantiateCam);
        if (playerCam)
            playerCam->SetActive(true);
        onShowcase = false;
    }
}

void UIHUDFunctions::RefreshStepRate() {
    const float delta = engine::Time::deltaTime();
    // Averages the rate of each step over one interval. With a time scale of 1 and steps of 0.02
    // s, each adds 50 to `accum`, so 25 steps give 1250 / 25 and the label reads "50fps".
    timeleft -= delta;
    accum += engine::Time::timeScale() / delta;
    ++frames;
    if (timeleft > 0.0f)
        return;
    if (fps)
        fps->SetText(fmt::format("{:.0f}fps", accum / static_cast<float>(frames)));
    // All three are reset together; a leftover sum or count would distort the next average.
    accum = 0.0f;
    frames = 0;
    timeleft = fpsUpdateInterval;
}

engine::Task UIHUDFunctions::RepeatPing() {
    for (;;) {
        // A lost reply ends at the ping's time-out (time -1): the label keeps its value and
        // the next echo still goes out.
        engine::Ping echo(pingAddress);
        // The pause below starts once the echo has ended, so one round lasts the reply time plus
        // the interval and two echoes never overlap.
        co_await echo;
        if (echo.time() >= 0 && ping)
            ping->SetText(fmt::format("{0}ms", echo.time()));
        co_await engine::WaitForSecondsRealtime(PingIntervalSeconds);
    }
}

void UIHUDFunctions::MessageFeedback(const std::string& text, std::string_view colour) {
    // A colour name that isn't known falls back to the default colour, so the message still
    // appears.
    MessageFeedback(text, UITextControl::ByName(colour).value_or(UITextControl::DEFAULT));
}

void UIHUDFunctions::MessageFeedback(const std::string& text, const engine::Color& textColor) {
    if (!messageFeedback)
        return;
    messageFeedback->gameObject().SetActive(true);
    messageFeedback->color = textColor;
    messageFeedback->SetText(text);
    // Each message has its own timer, so an earlier one may hide a later message.
    StartTask(HideFeedback());
}

engine::Task UIHUDFunctions::HideFeedback() {
    co_await engine::WaitForSeconds(FeedbackSeconds);
    // The label is tested again because it may have gone during the wait.
    if (messageFeedback)
        messageFeedback->gameObject().SetActive(false);
}

void UIHUDFunctions::SetStanceImage(std::size_t button, std::size_t image) {
    // An index outside either list is ignored, so a scene with fewer buttons or pictures just
    // keeps what it shows.
    if (button >= _characterStanceButton.size() || image >= _characterStance.size())
        return;
    engine::Button* target = _characterStanceButton[button].get();
    if (!target)
        return;
    if (auto* picture = target->gameObject().GetComponent<engine::Image>())
        picture->sprite = _characterStance[image];
}

// Calls the player's own toggle and then flips the HUD's flag, which counts clicks and isn't read
// back from the player. Pictures come in pairs: OnAttackIdle passes 2, so its button shows picture
// 3 while the flag is set and 2 otherwise. Without a valid body neither side changes, which keeps
// the two in step.
void UIHUDFunctions::ToggleStance(void (world::ILocalPlayer::*toggle)(), bool& activator,
                                  std::size_t button, std::size_t firstImage) {
    world::ILocalPlayer* player = LocalPlayer();
    if (!player || !player->IsValidBody())
        return;
    (player->*toggle)();
    activator = !activator;
    SetStanceImage(button, activator ? firstImage + 1 : firstImage);
}

void UIHUDFunctions::OnWalkRun() {
    ToggleStance(&world::ILocalPlayer::ToggleRun, _spriteActivatorWalk, 0, 0);
}

void UIHUDFunctions::OnAttackIdle() {
    ToggleStance(&world::ILocalPlayer::TogglePeaceMode, _spriteActivatorAttack, 1, 2);
}

void UIHUDFunctions::OnLootTrigger() {
    OnPickUpItemButtonClick.Invoke();
}

void UIHUDFunctions::OnPlayerConflict() {
    engine::Transform* coordinate = playerCoordinate_.get();
    world::PlayerConflict* ring = world::PlayerConflict::instance.get();
    world::ResourcesManager* resources = world::ResourcesManager::instance.get();
    if (!coordinate || !ring || !resources)
        return;
    if (const engine::ObjectTemplate* cylinder = resources->GetDuelCylinders())
        ring->CreateCircularBarrier(*cylinder, *coordinate);
}

void UIHUDFunctions::OnExitButton() {
    GenericDialogBox* dialog = GenericDialogBox::Instance.get();
    if (!dialog)
        return;
    const items::GuiXML* texts = items::GuiXML::instance.get();
    dialog->ShowDialog(
        GuiText(texts ? &texts->PLAYINTERFACE_5 : nullptr, 1),
        GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 2),
        GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 3), false,
        [connection = connection] {
            // The handler has its own copy of `connection`, so it doesn't reach through the hub
            // when the player confirms.
            connection->Disconnect();
            engine::Application::Quit();
        },
        [] {});
}

void UIHUDFunctions::OnCharacterSelect() {
    // The disconnect request is written before the quit, which runs at the end of the frame.
    connection->Disconnect();
    engine::Application::Quit();
    engine::Log::Info("QUIT");
}

void UIHUDFunctions::ServerList() {
    GenericDialogBox* dialog = GenericDialogBox::Instance.get();
    if (!dialog)
        return;
    const items::GuiXML* texts = items::GuiXML::instance.get();
    dialog->ShowDialog(
        GuiText(texts ? &texts->PLAYINTERFACE_3 : nullptr),
        GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 2),
        GuiText(texts ? &texts->MODAL_BUTTON : nullptr, 3), false, [] {}, [] {});
}

void UIHUDFunctions::OnCharacterRenderer() {
    characterRendererActivator = !characterRendererActivator;
}

void UIHUDFunctions::OnWhisper() {
    OpenChatBox();
    IChatSend* chat = IChatSend::Instance.get();
    if (chat)
        chat->SetWhisperSection();
    if (chatInput) {
        const std::string name = chat ? chat->whisperChatName() : std::string();
        // A whisper name such as Mia gives "@Mia " with a space, ready for the message; with no
        // name the lone "@" lets the player type one.
        chatInput->SetText(IsBlank(name) ? "@" : "@" + name + " ");
        chatInput->ActivateInputField();
    }
    SetCanvas(targetInfo, false);
}

void UIHUDFunctions::OnBagButton() {
    // The trade window uses the inventory canvas, so the bag button does nothing while a trade is
    // open.
    if (IsTradeOpen())
        return;
    const auto shown = [](const engine::Ref<engine::Canvas>& c) { return c && c->enabled(); };
    // One open window of the three is enough to count as open, and then the press closes them all
    // and brings the main view back. The NPC window is only ever closed here, never opened.
    const bool open = shown(equipment) || shown(inventory) || shown(NPC);
    SetCanvas(equipment, !open);
    SetCanvas(inventory, !open);
    SetCanvas(NPC, false);
    SetCanvas(mainView, open);
    OnCharacterRenderer();
}

void UIHUDFunctions::OpenTradeWindow() {
    SetCanvas(trade, true);
    SetCanvas(inventory, true);
    SetCanvas(targetInfo, false);
    // An open equipment window means the bag was open, so this undoes that part of OnBagButton:
    // main view back, equipment hidden and the renderer flag flipped again. The inventory stays,
    // because the trade needs it.
    if (equipment && equipment->enabled()) {
        SetCanvas(mainView, true);
        SetCanvas(equipment, false);
        OnCharacterRenderer();
    }
}

void UIHUDFunctions::CloseTradeWindow() {
    SetCanvas(trade, false);
    // OpenTradeWindow opened the inventory along with the trade, so the two close together.
    SetCanvas(inventory, false);
}

void UIHUDFunctions::StartMessage() {
    engine::Transform* coordinate = playerCoordinate_.get();
    IChatSend* chat = IChatSend::Instance.get();
    if (!coordinate || !chat || !chatInput)
        return;
    auto* unit = coordinate->gameObject().GetComponent<world::Unit>();
    if (!unit)
        return;
    // A false result ends the call before anything is added, and this method leaves the input text
    // in place.
    if (!chat->Command(*chatInput))
        return;
    // Read once, so that sending the line and refilling the input below go by the same channel.
    const IChatSend::ChatType channel = chat->chatType();
    chat->AddChat(chatInput->text(), *unit, channel);
    chatInput->SetText("");
    // Puts the name back after a whisper, so the next line goes to the same player without
    // retyping it.
    if (channel == IChatSend::ChatType::Whisper)
        chatInput->SetText("@" + chat->whisperChatName() + " ");
}

void UIHUDFunctions::OpenChatBox() {
    engine::GameObject* section = chatSection.get();
    auto* canvas = section ? section->GetComponent<engine::Canvas>() : nullptr;
    // Opens the chat by invoking the open button's click, so whatever listens to that button runs
    // just as for a tap. A chat that is already open is left alone.
    if (canvas && !canvas->enabled() && openChatButton)
        openChatButton->onClick.Invoke();
}

void UIHUDFunctions::OpenAdminPanel() {
    if (auto* panel = adminPanel.get())
        panel->SetEnabled(true);
    // The chat canvas is hidden even when there is no admin panel; OpenChatBox can bring it back.
    engine::GameObject* section = chatSection.get();
    if (auto* canvas = section ? section->GetComponent<engine::Canvas>() : nullptr)
        canvas->SetEnabled(false);
}

void UIHUDFunctions::DestroyObjectsWithTag(std::string_view tag) {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag))
        engine::Object::Destroy(object);
}

}  // namespace ui
