/*
 * Declares the actor that combines the monster rules, the crow interface and the target panel's
 * health reading in one component. Callers drive it through the interface: Initialize first, then
 * actions, moves, attacks and gauge changes, with FrameMove called to keep the display in step.
 * Action and ActState hold the state these calls share, and CrowData from the rule base may be
 * null, as it is for an NPC.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "models/assets/mob_npc_object.h"
#include "models/rules/mob_logic.h"
#include "models/shared/target_info.h"
#include "world/actors/i_crow_actor.h"
#include "world/player/player_links.h"

namespace world {

// A monster or NPC in view. It does what the server's messages tell it; on its own it keeps
// its rule data, agent, animator, name and health bar in step and removes itself after death.
class EnemyAiController : public engine::Component,
                          public ZOR::Mobile::GameModels::MobLogic,
                          public ICrowActor,
                          public ITargetHealth {
public:
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using MobNpcObject = ZOR::Mobile::GameModels::MobNpcObject;
    using PlayerSkillHoldBroadcastResponse =
        ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse;

    // A bit mask within ActState, to be combined and tested with bit operations.
    static constexpr std::int32_t EM_ACT_RUN = 1;
    // Shared by the collider, the agent and the upper bound, so the three agree on the height.
    static constexpr float kBodyHeight = 17.83f;
    static constexpr float kBloodDelay = 1.5f;
    // Must stay longer than kBloodDelay, or the body would be gone before its blood appears.
    static constexpr float kRemovalDelay = 5.0f;

    std::uint16_t Id = 0;
    engine::Ref<engine::NavMeshAgent> Agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> TargetTransform;
    // Holds the move destination; empty until Start or the first order that needs it.
    std::optional<ZOR::Mobile::GameModels::TargetInfo> TargetID;
    // Offsets from the body's position; FrameMove adds them to produce vMax and vMin.
    engine::Vector3 vMaxOrg{8, kBodyHeight, 8};
    engine::Vector3 vMinOrg{-8, 0, -8};
    engine::Vector3 vMax{};
    engine::Vector3 vMin{};
    // Compared by order as well as by equality: values from GLAT_FALLING upwards count as no
    // longer alive, so the order of the enumerators matters.
    ActionEnums Action = ActionEnums::GLAT_IDLE;
    std::int32_t ActState = 0;
    // The definition in the crow table, which outlives every actor.
    const MobNpcObject* mobNpcObject = nullptr;
    // Comes from the server and is checked against the attack list before use.
    std::int32_t AttackIndex = 0;
    std::string CurrAttackAnimation;
    // The speed last passed to SetMaxSpeed, kept to skip repeated agent updates.
    float _movementSpeed = 0;
    // Effects of the current attack, owned here until the next idle, move, attack or fall destroys
    // them.
    std::vector<engine::Ref<engine::GameObject>> instantiatedEffects;

    void Awake() override;
    void Start() override;

    // IActor
    std::int32_t GetId() const override { return Id; }
    CrowType GetCrow() const override { return CrowType::CROWMOB; }
    std::uint16_t GetBodyRadius() const override;
    engine::Vector3 GetPosition() const override;
    bool ReceiveSkillFact(const ZOR::Mobile::GameModels::SNativeID& skillId, std::uint16_t level,
                          std::uint16_t slot, CrowType casterCrow, std::uint32_t casterId,
                          float age) override;

    // ICrowActor
    void FrameMove(float dt) override;
    // Turns false as soon as the fall begins, earlier than IsDie turns true.
    bool IsValidBody() const override { return Action < ActionEnums::GLAT_FALLING; }
    bool HasCrowData() const override { return CrowData != nullptr; }
    // The target panel's reading; an NPC without a record has no maximum.
    std::uint16_t TargetHP() const override { return NowHP; }
    // The check comes first because the maximum is computed from the rule data.
    std::uint16_t TargetMaxHP() const override { return CrowData ? GETMAXHP() : 0; }
    engine::Vector3 GetMin() const override { return vMin; }
    engine::Vector3 GetMax() const override { return vMax; }
    void TurnAction(ActionEnums action) override;
    void SetRun(bool run) override;
    void MoveToPosition(engine::Vector3 target) override;
    void Initialize(const ZOR::Mobile::GameModels::DropMobData& data) override;
    ActionEnums GetAction() const override { return Action; }
    void ReceiveDamage(std::int32_t damage) override;
    void SetAttack(std::int32_t attackIndex, engine::Ref<engine::Transform> target) override;
    bool VariationGauges(std::int32_t hp, std::int32_t mp, std::int32_t sp) override;
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const PlayerSkillHoldBroadcastResponse& message) override;

    bool IsAction(ActionEnums action) const { return Action == action; }
    // True if at least one of the given bits is set, not necessarily all of them.
    bool IsState(std::int32_t flags) const { return (ActState & flags) != 0; }
    void SetSTATE(std::int32_t flags) { ActState |= flags; }
    void ReSetSTATE(std::int32_t flags) { ActState &= ~flags; }
    // Stays false during GLAT_FALLING; use IsValidBody to ask whether the body is still alive.
    bool IsDie() const { return Action == ActionEnums::GLAT_DIE; }
    void SetMaxSpeed(float speed);
    float GetMoveVelocity() const;
    void SetTransRotation(engine::Vector3 point);

private:
    void Attack();
    void AttackEffects();
    void ClearAttackEffects();
    void Die();
    void SpawnBlood();
    void RemoveSelf();
    void UpdateNameColour();
    void UpdateHealthBar();
    bool IsNpc() const;
    void StopInPlace();

    // Limits the warning about an unknown attack index to one per actor.
    bool badAttackLogged_ = false;
};

}  // namespace world
