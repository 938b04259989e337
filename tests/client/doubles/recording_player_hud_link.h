/*
 * Answers HUD queries from fields a test sets and logs most HUD calls as text lines. The stance
 * button is the exception that acts on shared state: it reaches the current PlayerController and
 * toggles its peace mode.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "world/player/player_controller.h"
#include "world/player/player_links.h"

namespace doubles {

// The HUD side of the local player: the stance button toggles peace mode as the real one does.
class RecordingPlayerHudLink : public engine::Component, public world::IPlayerHudLink {
public:
    std::vector<std::string> calls;
    bool hideSkillEffects = false;
    bool mainViewHidden = false;
    bool npcTalkOpen = false;
    std::uint16_t emoteCount = 4;

    void OnAttackIdle() override {
        calls.push_back("OnAttackIdle");
        // With no current controller the press is logged and nothing else happens.
        if (auto* player = world::PlayerController::Instance.get())
            player->TogglePeaceMode();
    }
    bool HideSkillEffects() const override { return hideSkillEffects; }
    // With the default count of 4, ids 0 to 3 are valid and 4 is not.
    bool IsValidEmote(std::uint16_t emote) const override { return emote < emoteCount; }
    std::string EmoteTrigger(std::uint16_t emote) const override {
        return "Emote" + std::to_string(emote);
    }
    void ShowTargetPanel(bool isPlayer, const std::string& name, std::uint16_t maxHp,
                         std::uint16_t hp) override {
        // Current hit points come first, the reverse of the parameter order: a monster Wolf with
        // maxHp 100 and hp 40 gives "TargetPanel monster Wolf 40/100".
        calls.push_back(std::string("TargetPanel ") + (isPlayer ? "player " : "monster ") + name +
                        " " + std::to_string(hp) + "/" + std::to_string(maxHp));
    }
    // Counted apart from calls, so its order among them is not kept.
    void HideTargetPanel() override { ++hiddenPanels; }
    bool MainViewHidden() const override { return mainViewHidden; }
    void SetWhisperAndTradePartner(const std::string& charName, std::int32_t unitId) override {
        calls.push_back("Partner " + charName + " " + std::to_string(unitId));
    }
    bool NpcTalkOpen() const override { return npcTalkOpen; }
    void OpenNpcTalk(engine::GameObject& npc) override { calls.push_back("NpcTalk " + npc.name()); }
    void SwitchOffAudioListener() override { calls.push_back("ListenerOff"); }

    int hiddenPanels = 0;
};

}  // namespace doubles
