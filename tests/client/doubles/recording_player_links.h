/*
 * Four components cover the sides the local player talks to: HUD, items, skills and animation
 * names. Queries are answered from public fields that a test sets, and calls are kept as text
 * lines, counters or latest values. Each component has its own log, so the order of calls between
 * two of them cannot be read back. The HUD's stance button also changes the current
 * PlayerController.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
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
        // Logged before the toggle, so the press is recorded even when there is no controller to
        // toggle.
        calls.push_back("OnAttackIdle");
        if (auto* player = world::PlayerController::Instance.get())
            player->TogglePeaceMode();
    }
    bool HideSkillEffects() const override { return hideSkillEffects; }
    // The count is an exclusive bound: with 4, ids 0 to 3 are valid.
    bool IsValidEmote(std::uint16_t emote) const override { return emote < emoteCount; }
    std::string EmoteTrigger(std::uint16_t emote) const override {
        // Does not check the id, so emote 9 gives "Emote9" even though IsValidEmote refuses it by
        // default.
        return "Emote" + std::to_string(emote);
    }
    void ShowTargetPanel(bool isPlayer, const std::string& name, std::uint16_t maxHp,
                         std::uint16_t hp) override {
        // Writes hp before maxHp, the reverse of the parameter order: a player Ann with maxHp 50
        // and hp 20 gives "TargetPanel player Ann 20/50".
        calls.push_back(std::string("TargetPanel ") + (isPlayer ? "player " : "monster ") + name +
                        " " + std::to_string(hp) + "/" + std::to_string(maxHp));
    }
    void HideTargetPanel() override { ++hiddenPanels; }
    bool MainViewHidden() const override { return mainViewHidden; }
    void SetWhisperAndTradePartner(const std::string& charName, std::int32_t unitId) override {
        calls.push_back("Partner " + charName + " " + std::to_string(unitId));
    }
    bool NpcTalkOpen() const override { return npcTalkOpen; }
    void OpenNpcTalk(engine::GameObject& npc) override { calls.push_back("NpcTalk " + npc.name()); }
    void SwitchOffAudioListener() override { calls.push_back("ListenerOff"); }

    // Kept apart from calls, so hiding the panel adds no line there.
    int hiddenPanels = 0;
};

// The item side: a weapon flag, the inventory's potion slots and the calls.
class RecordingPlayerItemLink : public engine::Component, public world::IPlayerItemLink {
public:
    std::vector<std::string> calls;
    bool haveWeapon = false;
    std::map<std::pair<int, int>, std::int32_t> inventory;  // item id halves -> slot index
    // The starting -1 shows that no SetMoney call has come, since 0 is an ordinary balance.
    std::int64_t money = -1;

    bool CharacterHaveWeapon() const override { return haveWeapon; }
    std::optional<std::int32_t> FindItemOnInventory(const SNativeID& item) const override {
        auto it = inventory.find({item.MainId, item.SubId});
        // A missing item gives nullopt, which stays distinct from slot index 0.
        return it == inventory.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
    }
    void SetMoney(std::int64_t m) override { money = m; }
    void UpdateEquippedTurnNum(std::int32_t slot, std::uint16_t count) override {
        calls.push_back("TurnNum " + std::to_string(slot) + " " + std::to_string(count));
    }
    void DisableSkillToMove() override { calls.push_back("DisableSkillToMove"); }
    // The argument is ignored; the number of calls is what a test can check.
    void TradeFrameMove(float) override { ++tradeSteps; }

    int tradeSteps = 0;
};

// The skill side: a fixed facing direction and the effect and buff-icon calls.
class RecordingPlayerSkillLink : public engine::Component, public world::IPlayerSkillLink {
public:
    std::vector<std::string> calls;
    engine::Vector3 direction{0, 0, 1};
    int effectsWithTarget = 0;
    int effectsWithoutTarget = 0;

    engine::Vector3 UpdateSkillDirection(const SNativeID&, const TargetInfoIDs&, engine::Vector3,
                                         engine::Vector3, engine::Vector3) override {
        // The arguments play no part, so the facing a test sees depends on nothing but this field.
        return direction;
    }
    void SkillSpecialEffect(const SNativeID&, engine::GameObject&, engine::GameObject* target,
                            bool applyToCaster) override {
        (target ? effectsWithTarget : effectsWithoutTarget)++;
        // Logged in addition to the counter above, so one effect on the caster changes both.
        if (applyToCaster)
            calls.push_back("Effect on caster");
    }
    void InitiateBuffIcon(const SNativeID& skill, float age) override {
        // std::to_string writes a float with six decimals: skill 12/1 at age 1.5 gives "BuffIcon
        // 12/1 1.500000".
        calls.push_back("BuffIcon " + std::to_string(skill.MainId) + "/" +
                        std::to_string(skill.SubId) + " " + std::to_string(age));
    }
};

// The scene's animation names with a weapon family that prefixes them.
class RecordingAnimationStrings : public engine::Component, public world::IAnimationStrings {
public:
    Names values;
    world::WeaponAnimation subType = world::WeaponAnimation::NONE;
    const Names& names() const override { return values; }
    world::WeaponAnimation ANISUBTYPE() const override { return subType; }
    void SetANISUBTYPE(world::WeaponAnimation t) override { subType = t; }
    std::string Prefix() const override {
        // The prefix uses the enum's number, so a family of value 3 gives "W3"; NONE gives no
        // prefix.
        return subType == world::WeaponAnimation::NONE
                   ? std::string()
                   : "W" + std::to_string(static_cast<int>(subType));
    }
};

}  // namespace doubles
