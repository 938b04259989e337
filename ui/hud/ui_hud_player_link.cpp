// The HUD's side of the local player: the target panel, the emote list, the NPC talk state,
// the options' effect switch and the audio manager's listener.
#include <cstdint>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/slider.h"
#include "items/npc/i_npc_talk.h"
#include "items/trade/i_trade_manager.h"
#include "ui/chat/i_character_emoticon.h"
#include "ui/chat/i_chat_send.h"
#include "ui/hud/ui_hud_functions.h"
#include "ui/options/audio_manager.h"
#include "world/actors/hidden_skill_effects.h"

namespace ui {

namespace {

constexpr std::size_t TargetName = 0;
constexpr std::size_t TargetHp = 2;
constexpr std::size_t PlayerOnly[] = {3, 6};

}  // namespace

// The switch itself is kept in world, so this override only passes the answer on to the player's
// side and the HUD stores no copy that could go stale.
bool UIHUDFunctions::HideSkillEffects() const {
    return world::HideSkillEffects();
}

// Without an emote list no emote counts as valid. EmoteTrigger answers that same case with an
// empty string, so neither method needs the list to be loaded.
bool UIHUDFunctions::IsValidEmote(std::uint16_t emote) const {
    const ICharacterEmoticon* emotes = ICharacterEmoticon::Instance.get();
    return emotes && emotes->IsValid(emote);
}

std::string UIHUDFunctions::EmoteTrigger(std::uint16_t emote) const {
    const ICharacterEmoticon* emotes = ICharacterEmoticon::Instance.get();
    return emotes ? emotes->AnimatorTrigger(emote) : std::string();
}

void UIHUDFunctions::ShowTargetPanel(bool isPlayer, const std::string& name, std::uint16_t maxHp,
                                     std::uint16_t hp) {
    engine::Canvas* panel = targetInfo.get();
    if (!panel)
        return;
    panel->SetEnabled(true);
    engine::GameObject& root = panel->gameObject();
    // The parts are switched both ways, so going straight from a player to a monster hides what
    // the earlier target had shown, without a HideTargetPanel call in between.
    for (std::size_t child : PlayerOnly) {
        if (engine::GameObject* part = root.GetChild(child))
            part->SetActive(isPlayer);
    }
    if (engine::GameObject* part = root.GetChild(TargetName)) {
        // Monster names come from the tables, player names from the server.
        if (auto* label = part->GetComponentInChildren<engine::Label>(true))
            label->SetText(engine::EscapeMarkup(name));
    }
    if (engine::GameObject* part = root.GetChild(TargetHp)) {
        if (auto* slider = part->GetComponentInChildren<engine::Slider>(true)) {
            // The maximum goes in before the value, so the new HP is set with the new target's
            // range already in place.
            slider->SetMaxValue(maxHp);
            slider->SetValue(hp);
        }
    }
}

void UIHUDFunctions::HideTargetPanel() {
    if (engine::Canvas* panel = targetInfo.get())
        panel->SetEnabled(false);
}

// A main view that is not set counts as not hidden; the answer is true only for an existing canvas
// that is disabled.
bool UIHUDFunctions::MainViewHidden() const {
    const engine::Canvas* view = mainView.get();
    return view && !view->enabled();
}

void UIHUDFunctions::SetWhisperAndTradePartner(const std::string& charName, std::int32_t unitId) {
    if (IChatSend* chat = IChatSend::Instance.get())
        chat->SetWhisperChatName(charName);
    // The trade side takes a 16-bit id, so values outside 0 to 65535 stop here. Without the check
    // the cast would wrap: 70000 would become 4464 and name another unit. The whisper name is
    // already set by then, so a rejected id still changes the whisper partner and leaves the trade
    // partner alone.
    if (unitId < 0 || unitId > 0xFFFF) {
        engine::Log::Warning("Trade partner id out of range: {}", unitId);
        return;
    }
    if (items::ITradeManager* trade = items::ITradeManager::Instance.get())
        trade->SetTradeInfo(charName, static_cast<std::uint16_t>(unitId));
}

bool UIHUDFunctions::NpcTalkOpen() const {
    // The talk component's own answer wins whenever there is one. The dialog box's active state is
    // used only while no component is registered.
    if (const items::INpcTalk* talk = items::INpcTalk::Instance.get())
        return talk->NpcTalkOpen();
    const engine::GameObject* box = dialogBox.get();
    return box && box->activeSelf();
}

void UIHUDFunctions::OpenNpcTalk(engine::GameObject& npc) {
    // The talk dialog's object wakes its component, which then answers for the talk.
    engine::GameObject* box = dialogBox.get();
    if (box)
        box->SetActive(true);
    // Read after the box is activated, because a lookup placed above that step could still find
    // null on the first talk.
    items::INpcTalk* talk = items::INpcTalk::Instance.get();
    if (!talk) {
        // Nothing would bring the main view back: leave the HUD as it is.
        if (box)
            box->SetActive(false);
        engine::Log::Warning("No NPC talk dialog for {}", npc.name());
        return;
    }
    // Hidden only once a talk component is known to exist. From here on MainViewHidden returns
    // true until something enables the canvas again.
    if (engine::Canvas* view = mainView.get())
        view->SetEnabled(false);
    talk->OpenNpcTalk(npc);
}

void UIHUDFunctions::SwitchOffAudioListener() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    // Only the listener is disabled; the audio manager's object and its other components keep
    // running.
    if (auto* listener = audio->GetComponent<engine::AudioListener>())
        listener->SetEnabled(false);
}

}  // namespace ui
