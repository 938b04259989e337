#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_event.h"
#include "models/enums/character_enums.h"
#include "ui/chat/i_chat_hud.h"
#include "ui/hud/game_connection.h"
#include "ui/hud/i_hud_hub.h"
#include "world/player/player_links.h"

namespace world {
class ILocalPlayer;
}

namespace ui {

class QuestDetails;

// The in-game HUD's hub: the panels other parts open and close, the always-visible readings
// (refreshed each fixed step), the ping and the HUD's own buttons. Publishes itself as the
// world's HUD hub and the local player's HUD side when it wakes; a later copy takes over.
class UIHUDFunctions : public engine::Component,
                       public IHudHub,
                       public IChatHud,
                       public world::IPlayerHudLink {
public:
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

    static inline engine::Ref<UIHUDFunctions> Instance;

    static constexpr int ChatCharacterLimit = 100;
    static constexpr double PingIntervalSeconds = 2.0;
    static constexpr double FeedbackSeconds = 3.0;
    static constexpr const char* DefaultPingAddress = "1.1.1.1";

    // Panels (a panel is shown while its canvas is enabled).
    engine::Ref<engine::Canvas> mainView, targetInfo, NPC, inventory, equipment, upgradeItem, trade,
        adminPanel, vend, vendClient, startVend;
    engine::Ref<engine::GameObject> dialogBox, chatBox, chatSection;
    std::vector<engine::Ref<engine::GameObject>> skillHotkey;
    std::vector<engine::Ref<engine::Button>> npcTabs;
    std::int32_t npcTabIndex = 0;
    engine::Ref<engine::GameObject> lootIcon;
    engine::Ref<engine::Button> grindButton, grindExitButton;
    engine::Ref<engine::Label> messageFeedback;
    engine::Ref<engine::GameObject> questParent, questComParent, onGoingQuestText;
    engine::Ref<QuestDetails> questDetails, questDetailView;

    // Handles and state.
    CharacterClassEnum charClass{};
    bool characterRendererActivator = false;
    engine::UIEvent<> OnPickUpItemButtonClick;
    std::string currentMapName;
    bool isAvatarSet = false;
    bool _spriteActivatorWalk = false;
    bool _spriteActivatorAttack = false;
    bool onShowcase = false;
    engine::Ref<engine::GameObject> playerCam;
    const engine::ObjectTemplate* showcaseCam = nullptr;
    engine::Ref<engine::GameObject> instantiateCam;
    float fpsUpdateInterval = 0.5f;
    float accum = 0.0f;
    std::int32_t frames = 0;
    float timeleft = 0.0f;

    // Labels.
    engine::Ref<engine::Label> dateAndTimeText, goldText, mapInfoText, mapCoordinates, fps, ping,
        leftHandQuantity, hpBarText, playerLevel;
    // Widgets.
    engine::Ref<engine::InputField> chatInput;
    engine::Ref<engine::Button> whisperButton, openChatButton, showChatBox, basicAttackButton;
    engine::Ref<engine::Image> attackBTN;
    // Portraits and attack icons by index: 0 swordsman, 1 brawler, 2 archer, 3 shaman.
    std::vector<engine::Ref<engine::GameObject>> avatar;
    std::vector<std::string> classAttackBTN;
    // 0 walk/run, 1 attack/peace; their images: 0 and 1, then 2 and 3.
    std::vector<engine::Ref<engine::Button>> _characterStanceButton;
    std::vector<std::string> _characterStance;

    // The ping target; empty takes the client settings' address when the HUD starts.
    std::string pingAddress;
    // The device's local time (replaceable in tests).
    std::function<std::tm()> localTime;
    std::shared_ptr<IGameConnection> connection = IGameConnection::Client();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // IHudHub.
    engine::Ref<engine::Transform> playerCoordinate() const override { return playerCoordinate_; }
    void SetPlayerCoordinate(engine::Ref<engine::Transform> coordinate) override;
    void MessageFeedback(const std::string& text, std::string_view colour) override;
    std::int32_t level() const override;

    // The feedback line: shown at once, hidden by this call's own task 3 seconds later.
    void MessageFeedback(const std::string& text, const engine::Color& textColor);
    // The own player's controller; null while there is none.
    world::ILocalPlayer* LocalPlayer() const;
    bool IsTradeOpen() const;

    // Buttons.
    void OnWalkRun();
    void OnAttackIdle() override;
    void OnLootTrigger();
    void OnPlayerConflict();
    void OnExitButton();
    void OnCharacterSelect();
    void ServerList();
    void OnCharacterRenderer();
    void OnWhisper();
    // The bag: the equipment and the inventory in place of the main view; pressed again (or
    // while the shop is shown) it closes them and brings the main view back.
    void OnBagButton();

    void OpenTradeWindow();
    void CloseTradeWindow();
    void StartMessage();
    void MessageSend() { StartMessage(); }
    void OnEnterChat() { StartMessage(); }
    void OpenChatBox() override;
    // The game-master panel in place of the chat section.
    void OpenAdminPanel() override;
    // Destroys every loaded object carrying the tag.
    static void DestroyObjectsWithTag(std::string_view tag);

    // The local player's side (ui_hud_player_link.cpp). The target panel's children: 0 the
    // name, 2 the HP slider, 3 and 6 shown for a player only.
    bool HideSkillEffects() const override;
    bool IsValidEmote(std::uint16_t emote) const override;
    std::string EmoteTrigger(std::uint16_t emote) const override;
    void ShowTargetPanel(bool isPlayer, const std::string& name, std::uint16_t maxHp,
                         std::uint16_t hp) override;
    void HideTargetPanel() override;
    bool MainViewHidden() const override;
    void SetWhisperAndTradePartner(const std::string& charName, std::int32_t unitId) override;
    bool NpcTalkOpen() const override;
    void OpenNpcTalk(engine::GameObject& npc) override;
    void SwitchOffAudioListener() override;

private:
    void RefreshClockAndGold();
    void RefreshMap();
    void ChooseAvatar();
    void RefreshLeftHand();
    void ToggleShowcase();
    void RefreshStepRate();
    engine::Task RepeatPing();
    engine::Task HideFeedback();
    void SetStanceImage(std::size_t button, std::size_t image);
    void ToggleStance(void (world::ILocalPlayer::*toggle)(), bool& activator, std::size_t button,
                      std::size_t firstImage);

    engine::Ref<engine::Transform> playerCoordinate_;
};

}  // namespace ui
