/*
 * Declares the component that stands for a remote player's body. The world handlers feed it:
 * EnterPlayer adds it to a fresh object and calls Initialize with the player's record, after which
 * position, move-state, action and HP messages arrive through the IAvatar overrides. Those share
 * one set of public fields, chiefly Action, the ActState bits and CharData, and the small inline
 * queries read the same fields. The ITargetHealth part lets a target panel read the HP gauge
 * without knowing the concrete class.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/nav/nav_mesh_agent.h"
#include "models/character/player_constant.h"
#include "models/rules/skill_fact.h"
#include "models/rules/state_blow.h"
#include "models/shared/target_info.h"
#include "world/actors/animation_strings.h"
#include "world/actors/i_avatar.h"
#include "world/player/player_links.h"
#include "world/skills/skill_target_list.h"

namespace ui {
// A forward declaration is enough here because GetEquipment returns just a pointer; code that
// calls through that pointer needs the full header.
class IPlayerEquipmentClient;
}

namespace world {

// Another player in view, driven only by the server's messages.
class PlayerControllerClient : public engine::Component, public IAvatar, public ITargetHealth {
public:
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using DropPlayerDataResponse =
        ZOR::Mobile::Server::Shared::Models::Responses::DropPlayerDataResponse;
    using PlayerSkillHoldBroadcastResponse =
        ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse;

    static constexpr float kBodyHeight = 17.83f;
    // Without a position message for this long the avatar stops.
    static constexpr float kMoveTimeout = 0.2f;
    static constexpr float kDieDelay = 3.0f;

    engine::Ref<engine::Animator> Animator;
    AnimationType ANISUBTYPECLIENT = AnimationType::NONE;
    ZOR::Mobile::GameModels::TargetInfo TargetID;
    float _moveSpeed = 0;
    ActionEnums Action = ActionEnums::GLAT_IDLE;
    // A set of independent bits, not a single value: change it through SetState and ReSetSTATE so
    // that the other bits survive.
    std::int32_t ActState = 0;
    ZOR::Mobile::GameModels::PlayerConstant CharConst;
    // Has no value until a record is stored, so code that can run before Initialize must test it
    // before reading from it.
    std::optional<DropPlayerDataResponse> CharData;
    std::vector<ZOR::Mobile::GameModels::SkillFact> SkillFacts;
    std::vector<ZOR::Mobile::GameModels::StateBlow> StateBlows;
    float StateMove = 1;
    float SkillMove = 0;
    float AttackVelocity = 0;
    float ItemMoveR = 0;
    float ItemAttackVelocityR = 0;
    float ItemMove = 0;
    float ItemAttackVelocity = 0;
    std::string AnimTriggerName;
    std::uint16_t TargetNum = 0;
    engine::Vector3 vTargetPosition{};
    std::vector<ZOR::Mobile::GameModels::TargetInfoID> TargetInfoIDs;
    std::uint16_t ActiveSkillLevel = 0;
    SNativeID ActiveSkillId;
    float _attackTimer = 0;
    float _lastUpdateTime = 0;

    void Awake() override;

    // IActor
    std::int32_t GetId() const override;
    // The same kind that the ActionResponse route tests for before it looks up an avatar. Player
    // ids and crow ids live in separate tables, so an id identifies an actor only together with
    // this kind.
    CrowType GetCrow() const override { return CrowType::CROWPC; }
    std::uint16_t GetBodyRadius() const override;
    engine::Vector3 GetPosition() const override;
    // The slot number originates from the server and needs a range check before it indexes
    // SkillFacts. ReceiveHeldSkill passes an age of -1, which PrepareSkillFact reads for a
    // character as a request for the skill level's own life.
    bool ReceiveSkillFact(const SNativeID& skillId, std::uint16_t level, std::uint16_t slot,
                          CrowType casterCrow, std::uint32_t casterId, float age) override;

    // IAvatar
    void FrameMove(float dt) override;
    Movement GetMovement() const override;
    ActionEnums GetAction() const override { return Action; }
    void TurnAction(ActionEnums action) override;
    engine::Vector3 GetMin() const override;
    engine::Vector3 GetMax() const override;
    std::uint16_t GetClientId() const override;
    // The broadcast route calls this only when the message carries an HP gauge, so a missing gauge
    // leaves the last reading in place.
    void SetHP(const ZOR::Mobile::GameModels::PAData& hp) override;
    // EnterPlayer calls this after the Unit fields are filled and the equipment is put on, and
    // before AddPlayer, so the avatar is set up by the time the unit is registered.
    void Initialize(const DropPlayerDataResponse& record) override;
    void MsgGoToPositionResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::GoToPositionResponse& message)
        override;
    void MsgPlayerMoveStateResponse(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerMoveStateBroadcastResponse&
            message) override;
    void ReceiveDamage(std::int32_t damage) override;
    void VariationHP(std::int32_t value) override;
    std::int32_t GetActState() const override { return ActState; }
    void SetAttackTarget(CrowType crow, std::uint16_t id, std::uint16_t animSelect) override;
    void SetSkill(const SNativeID& skillId, std::uint16_t level, engine::Vector3 targetPosition,
                  std::uint16_t targetNum) override;
    void SetSkillTargets(std::vector<ZOR::Mobile::GameModels::TargetInfoID> targets) override;
    void SetGesture(std::uint16_t gesture) override;
    ZOR::Mobile::GameModels::Item::ItemQuestionFact* GetItemQuestionFact() override;
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const PlayerSkillHoldBroadcastResponse& message) override;

    std::string GetName() const;
    // Returns a copy, so changing the result does not change the avatar. In this gauge Min is the
    // current reading and Max the upper limit, as the two target functions below use them.
    ZOR::Mobile::GameModels::PAData GetHP() const;
    // The target panel's reading: the record's HP gauge.
    std::uint16_t TargetHP() const override { return GetHP().Min; }
    std::uint16_t TargetMaxHP() const override { return GetHP().Max; }
    std::uint16_t GetLevel() const;
    // Relies on the declaration order of ActionEnums: GLAT_FALLING and whatever follows it count
    // as no valid body. A new enumerator placed on the wrong side of it changes this answer.
    bool IsValidBody() const { return Action < ActionEnums::GLAT_FALLING; }
    bool IsAction(ActionEnums action) const { return Action == action; }
    // True when at least one of the given bits is set, not when they all are: with ActState 5
    // (101) and bits 6 (110) the common part is 4, so the result is true. A mask of 0 gives false.
    bool IsState(std::int32_t bits) const { return (ActState & bits) != 0; }
    void SetState(std::int32_t bits) { ActState |= bits; }
    // Clears the given bits and keeps the rest: ActState 5 with bits 1 becomes 4. Clearing a bit
    // that is not set changes nothing.
    void ReSetSTATE(std::int32_t bits) { ActState &= ~bits; }
    ui::IPlayerEquipmentClient* GetEquipment() const;
    bool HasWeapon() const;
    void DISABLESKEFF(std::int32_t slot);
    void TurnSkill(const std::string& trigger);
    // The movement speed factor: the bracketed sum of the speed formula.
    float MoveSpeedFactor() const;
    float MoveSpeed() const;
    void SetMovementSpeed();
    // The received targets as the list the skill routines read.
    SkillTargetList ReceivedTargets() const;

private:
    void UpdateData(float elapsed);
    void SetPlayerConstant();
    void SetPeaceModeAnimation();
    void AnimationSetBool(const std::string& name, bool value);
    void ClearMovementBools();
    void ClearPath();
    void StartAttackProcess();
    void StartSkillProcess();
    void ToDie();
    void FaceAt(engine::Vector3 direction);
    void TurnTowards(engine::Vector3 point, float dt);
    std::string Prefix() const;
    const AnimationStrings& Names() const;
    // The strings and the callback are taken by value because a task can outlive the call that
    // started it; references to the caller's temporaries would dangle after the first suspension.
    engine::Task WatchAnimation(std::string trigger, std::string endName,
                                std::function<void()> completion);

    engine::TaskHandle watcher_;
    bool constantsLogged_ = false;
};

}  // namespace world
