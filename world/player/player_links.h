#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "models/shared/s_native_id.h"
#include "models/shared/target_info.h"
#include "net/component_slot.h"
#include "protocol/messages/i_message_data.h"
#include "world/skills/skill_target_list.h"

namespace world {

// Where the local player's requests go: the game connection in the game, a recorder in tests.
class IRequestSink {
public:
    virtual ~IRequestSink() = default;
    virtual void Send(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message) = 0;

    // Through the connection the player controls keep, else the one game connection.
    static IRequestSink& Connection();
};

// The weapon families the character's animator parameters are prefixed with.
enum class WeaponAnimation : std::uint8_t {
    NONE,
    ONESWORD,
    TWOSWORD,
    BIGSWORD,
    ONEBLADE,
    TWOBLADE,
    BIGBLADE,
    DAGGER,
    SPEAR,
    STICK,
    GAUNT,
    BOW,
};

// The animator parameter and state names the scene sets, and the current weapon family.
class IAnimationStrings {
public:
    struct Names {
        std::string runningWithWeapon = "RunningWithWeapon";
        std::string walkingWithWeapon = "WalkingWithWeapon";
        std::string runningNoWeapon = "RunningNoWeapon";
        std::string walkingNoWeapon = "WalkingNoWeapon";
        std::string idleWithWeapon = "IdleWithWeapon";
        std::string idleNoWeapon = "IdleNoWeapon";
        std::string attackWithWeapon = "AttackWithWeapon";
        std::string attackNoWeapon = "AttackNoWeapon";
        std::string animIdleWithWeapon = "IdleWithWeapon";
        std::string animIdleNoWeapon = "IdleNoWeapon";
        std::string died = "Died";
    };
    virtual ~IAnimationStrings() = default;
    virtual const Names& names() const = 0;
    virtual WeaponAnimation ANISUBTYPE() const = 0;
    virtual void SetANISUBTYPE(WeaponAnimation type) = 0;
    // The family's parameter prefix; empty for NONE.
    virtual std::string Prefix() const = 0;

    static inline net::ComponentSlot<IAnimationStrings> Instance;
};

// What the local player asks of skill casting and skill effects.
class IPlayerSkillLink {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    virtual ~IPlayerSkillLink() = default;
    // The direction the caster faces for the skill; zero leaves the facing as it is.
    virtual engine::Vector3 UpdateSkillDirection(const SNativeID& skillId,
                                                 const SkillTargetList& targets,
                                                 engine::Vector3 position, engine::Vector3 forward,
                                                 engine::Vector3 targetPosition) = 0;
    virtual void SkillSpecialEffect(const SNativeID& skillId, engine::GameObject& caster,
                                    engine::GameObject* target, bool applyToCaster) = 0;
    virtual void InitiateBuffIcon(const SNativeID& skillId, float age) = 0;

    static inline net::ComponentSlot<IPlayerSkillLink> Instance;
};

// What the local player asks of the inventory, the hot-key bars and the trade.
class IPlayerItemLink {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    virtual ~IPlayerItemLink() = default;
    virtual bool CharacterHaveWeapon() const = 0;
    // The index of the inventory slot holding the item; none when no slot does.
    virtual std::optional<std::int32_t> FindItemOnInventory(const SNativeID& item) const = 0;
    virtual void SetMoney(std::int64_t money) = 0;
    // An equipped stack changed (arrows used, ...).
    virtual void UpdateEquippedTurnNum(std::int32_t slot, std::uint16_t count) = 0;
    // Every skill hot-key's pending walk-then-cast is dropped.
    virtual void DisableSkillToMove() = 0;
    virtual void TradeFrameMove(float elapsed) = 0;

    static inline net::ComponentSlot<IPlayerItemLink> Instance;
};

// What the local player asks of the HUD, the options and the emote list.
class IPlayerHudLink {
public:
    virtual ~IPlayerHudLink() = default;
    // The stance button: toggles peace mode and changes the button's picture.
    virtual void OnAttackIdle() = 0;
    virtual bool HideSkillEffects() const = 0;
    // The emote list.
    virtual bool IsValidEmote(std::uint16_t emote) const = 0;
    virtual std::string EmoteTrigger(std::uint16_t emote) const = 0;
    // The target panel.
    virtual void ShowTargetPanel(bool isPlayer, const std::string& name, std::uint16_t maxHp,
                                 std::uint16_t hp) = 0;
    virtual void HideTargetPanel() = 0;
    // The main HUD view's canvas (hidden while an NPC talk is open).
    virtual bool MainViewHidden() const = 0;
    // Another player tapped: the whisper name and the trade partner.
    virtual void SetWhisperAndTradePartner(const std::string& charName, std::int32_t unitId) = 0;
    // The HUD's NPC talk dialog object is active.
    virtual bool NpcTalkOpen() const = 0;
    // An NPC tapped in sight: hides the main view and opens its talk and shop tabs.
    virtual void OpenNpcTalk(engine::GameObject& npc) = 0;
    // The audio manager's listener goes off once the own character has its own.
    virtual void SwitchOffAudioListener() = 0;

    static inline net::ComponentSlot<IPlayerHudLink> Instance;
};

}  // namespace world

namespace world {

// What the target panel reads of a monster's or another player's object: its HP gauge.
class ITargetHealth {
public:
    virtual ~ITargetHealth() = default;
    virtual std::uint16_t TargetHP() const = 0;
    virtual std::uint16_t TargetMaxHP() const = 0;
};

}  // namespace world
