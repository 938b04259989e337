/*
 * Turns server messages into what a monster or NPC shows: its movement, attacks, damage and death.
 * Initialize looks up the definition and, for a monster, builds the rule data; most later work
 * tests for one or both and is skipped without them. TurnAction is the hub: it stores Action and
 * starts the matching agent, animator and effect changes, reading the run bit, attack index and
 * target that SetRun and SetAttack must have stored beforehand. FrameMove then updates the rule
 * data, name colour, health bar and bounds. Death ends in two timed calls, one for the blood and
 * one for the removal.
 */
#include "world/actors/enemy_ai_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "engine/ui/label.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/data_asset_converter.h"
#include "models/assets/default_charset.h"
#include "models/constants/game_define.h"
#include "models/rules/game_logic_helper.h"
#include "ui/dialog/ui_text_control.h"
#include "ui/hud/i_hud_hub.h"
#include "world/actors/crow_effect.h"
#include "world/actors/enemy_health_display.h"
#include "world/actors/pop_up_damage.h"
#include "world/actors/skill_fact_rules.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit_crow.h"

namespace world {

using ZOR::Mobile::Constants::GameDefine;
using ZOR::Mobile::Enumerators::RangeType;
using ZOR::Mobile::Helper::GameLogicHelper;

namespace {

// Raises the aim of a ranged attack above the target's origin.
constexpr float kAimHeight = 14.0f;

// The negated test also sends NaN to 0. The upper bound is checked before the cast because
// converting an out-of-range float is undefined: 12.9 gives 12, -3 gives 0 and 70000 gives 65535.
std::uint16_t ClampToU16(float value) {
    if (!(value > 0))
        return 0;
    return value >= 65535.0f ? std::uint16_t{65535} : static_cast<std::uint16_t>(value);
}

}  // namespace

void EnemyAiController::Awake() {
    Agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    anim = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    if (auto* effects = GetComponentInChildren<CrowEffect>(true)) {
        // Wake effects are not recorded in instantiatedEffects, so ClearAttackEffects leaves them
        // running.
        for (auto [anchor, effect] : effects->WakePairs()) {
            if (anchor && effect)
                engine::Object::Instantiate(*effect, anchor);
        }
    }
}

// Components are added only where the object lacks them, so a prepared template keeps its own.
// Without a definition the method stops after that step, leaving the object with no new tag and no
// rule data.
void EnemyAiController::Initialize(const ZOR::Mobile::GameModels::DropMobData& data) {
    Id = data.ClientId;
    if (auto* table = ZOR::Mobile::GameModels::CrowScrptTable::instance.get())
        mobNpcObject = table->GetMobNpcObject(data.MobId.MainId, data.MobId.SubId);
    if (!GetComponent<engine::CapsuleCollider>())
        gameObject().AddComponent<engine::CapsuleCollider>();
    if (!Agent)
        Agent =
            engine::Ref<engine::NavMeshAgent>(gameObject().AddComponent<engine::NavMeshAgent>());
    if (!GetComponent<engine::AudioSource>())
        gameObject().AddComponent<engine::AudioSource>()->SetSpatialBlend(1);
    if (!mobNpcObject)
        return;
    if (auto* label = GetComponentInChildren<engine::Label>(true))
        label->SetText(mobNpcObject->Name);
    if (mobNpcObject->crowType == CrowType::CROWMOB) {
        CrowData = std::make_shared<ZOR::Mobile::GameModels::Crow>(
            ZOR::Mobile::GameModels::DataAssetConverter::ConvertToCrow(*mobNpcObject));
        InstantiateData();
        InitializeData();
        SetMaxSpeed(static_cast<float>(CrowData->WalkSpeed));
        gameObject().SetTag("Enemy");
        if (data.TargetID)
            SetTransRotation(data.TargetID->Position);
        // The gauges are written after InitializeData so that the values from the message are the
        // ones that stay.
        NowHP = data.NowHP;
        NowMP = data.NowMP;
        // The monster may come into view in the middle of an action. GLAT_FALLING runs the death
        // sequence, GLAT_DIE only stores the action, and an action not listed here leaves Action
        // as it was.
        switch (data.Action) {
            case ActionEnums::GLAT_DIE:
            case ActionEnums::GLAT_FALLING:
                TurnAction(data.Action);
                break;
            case ActionEnums::GLAT_MOVE: {
                // The run bit must be set before TurnAction, which derives both the speed and the
                // Walk or Run flag from it.
                SetRun((data.ActState & EM_ACT_RUN) != 0);
                if (!TargetID)
                    TargetID.emplace();
                // The reported target position is preferred; without one the next waypoint serves
                // as the destination.
                TargetID->Position = data.TargetID ? data.TargetID->Position : data.NextWayPoint;
                TurnAction(ActionEnums::GLAT_MOVE);
                if (engine::NavMeshAgent* agent = Agent.get()) {
                    // The agent is put at the body's current position before it receives a path,
                    // so the path begins there.
                    agent->Warp(transform().position());
                    agent->SetDestination(TargetID->Position);
                }
                break;
            }
            default:
                break;
        }
    } else if (mobNpcObject->crowType == CrowType::CROWNPC) {
        gameObject().SetTag("NPC");
    }
}

// Applies the sizes and agent settings that need the definition, then gives TargetID an empty
// start. A silent NPC leaves early with TargetID unset, which is why the methods that use it test
// it or create it first.
void EnemyAiController::Start() {
    auto* capsule = GetComponent<engine::CapsuleCollider>();
    engine::NavMeshAgent* agent = Agent.get();
    const bool npc = mobNpcObject && mobNpcObject->crowType == CrowType::CROWNPC;
    if (npc && mobNpcObject->talkFile.empty()) {
        // Nothing to talk about: it can be neither tapped nor moved.
        if (agent)
            agent->SetEnabled(false);
        if (capsule)
            capsule->SetEnabled(false);
        return;
    }
    if (mobNpcObject) {
        if (capsule)
            capsule->SetRadius(mobNpcObject->bodyRadius);
        if (agent)
            agent->SetSpeed(mobNpcObject->walkSpeed);
    }
    if (agent) {
        agent->SetUpdatePosition(true);
        agent->SetUpdateRotation(true);
        agent->SetAcceleration(12);
        agent->SetRadius(0.05f);
        agent->SetAutoBraking(false);
        agent->SetAutoRepath(false);
        agent->SetHeight(kBodyHeight);
    }
    if (capsule) {
        capsule->SetHeight(kBodyHeight);
        capsule->SetCenter({-0.32f, 8.7f, 0});
    }
    TargetID.emplace();
    TargetID->Reset();
}

// The rule data's radius wins when it exists, otherwise the definition's is used, and a body with
// neither reports 0.
std::uint16_t EnemyAiController::GetBodyRadius() const {
    if (CrowData)
        return ClampToU16(GETBODYRADIUS());
    return mobNpcObject ? ClampToU16(mobNpcObject->bodyRadius) : 0;
}

engine::Vector3 EnemyAiController::GetPosition() const {
    return transform().position();
}

bool EnemyAiController::IsNpc() const {
    return gameObject().CompareTag("NPC");
}

// Does nothing, not even for the bounds, until an object tagged GameplayUI exists. Rule data and
// name colour stop once the body is falling or dead, but the health bar goes on so that it can
// show the final HP.
void EnemyAiController::FrameMove(float dt) {
    if (!engine::GameObject::FindWithTag("GameplayUI"))
        return;
    if (Action < ActionEnums::GLAT_FALLING && !IsNpc() && CrowData) {
        UpdateData(dt, true);
        UpdateNameColour();
    }
    if (Action == ActionEnums::GLAT_MOVE && TargetID &&
        engine::Vector3::Distance(transform().position(), TargetID->Position) <= 0)
        TurnAction(ActionEnums::GLAT_IDLE);
    if (!IsNpc() && CrowData)
        UpdateHealthBar();
    const engine::Vector3 position = transform().position();
    // The bounds follow the body without turning with it: at (100, 0, 50) they run from (92, 0,
    // 42) to (108, 17.83, 58).
    vMax = position + vMaxOrg;
    vMin = position + vMinOrg;
}

void EnemyAiController::UpdateNameColour() {
    ui::IHudHub* hub = ui::IHudHub::Instance.get();
    if (!hub || !hub->playerCoordinate())
        return;
    auto* label = GetComponentInChildren<engine::Label>(true);
    if (!label)
        return;
    // White is kept for monsters at least 20 levels below the player: level 30 against player
    // level 50 is white, against 49 it gets the DISABLE colour. The cast to a signed type keeps
    // the sum and comparison signed.
    const bool dangerous = static_cast<std::int32_t>(GETLEVEL()) + 20 > hub->level();
    label->color = dangerous ? ui::UITextControl::DISABLE : ui::UITextControl::WHITE;
}

void EnemyAiController::UpdateHealthBar() {
    EnemyHealthDisplay::ShowGauge(gameObject(), NowHP, GETMAXHP());
}

// Clears the velocity as well as the path, since a new destination alone would let the agent coast
// on. The destination is set only while the agent is on the mesh, where a path can be computed.
void EnemyAiController::StopInPlace() {
    if (engine::NavMeshAgent* agent = Agent.get()) {
        agent->SetVelocity({});
        if (agent->isOnNavMesh())
            agent->SetDestination(transform().position());
    }
    if (engine::Animator* a = anim.get()) {
        a->SetBool("Walk", false);
        a->SetBool("Run", false);
    }
}

// Repeated death actions are dropped because running Die again would trigger the animation and
// queue the blood and removal a second time. Going from GLAT_FALLING to GLAT_DIE is still allowed
// and only changes the stored action.
void EnemyAiController::TurnAction(ActionEnums action) {
    if (Action == ActionEnums::GLAT_FALLING && action == ActionEnums::GLAT_FALLING)
        return;
    if (Action == ActionEnums::GLAT_DIE &&
        (action == ActionEnums::GLAT_FALLING || action == ActionEnums::GLAT_DIE))
        return;
    Action = action;
    switch (action) {
        case ActionEnums::GLAT_IDLE:
            StopInPlace();
            ClearAttackEffects();
            break;
        case ActionEnums::GLAT_MOVE: {
            ClearAttackEffects();
            // Recomputed on every move order, so a run bit changed beforehand takes effect here.
            SetMaxSpeed(GetMoveVelocity());
            const bool run = IsState(EM_ACT_RUN);
            if (engine::Animator* a = anim.get()) {
                a->SetBool("Walk", !run);
                a->SetBool("Run", run);
            }
            break;
        }
        case ActionEnums::GLAT_ATTACK:
            StopInPlace();
            Attack();
            AttackEffects();
            break;
        case ActionEnums::GLAT_FALLING:
            Die();
            ClearAttackEffects();
            break;
        default:
            break;
    }
}

// Changes only the state bit; speed and animation follow at the next TurnAction to GLAT_MOVE.
void EnemyAiController::SetRun(bool run) {
    if (run)
        SetSTATE(EM_ACT_RUN);
    else
        ReSetSTATE(EM_ACT_RUN);
}

// A body already moving is just redirected, without going through TurnAction again. The target is
// stored even when the agent is missing or disabled.
void EnemyAiController::MoveToPosition(engine::Vector3 target) {
    if (Action != ActionEnums::GLAT_MOVE)
        TurnAction(ActionEnums::GLAT_MOVE);
    if (!TargetID)
        TargetID.emplace();
    TargetID->Position = target;
    if (engine::NavMeshAgent* agent = Agent.get(); agent && agent->isActiveAndEnabled())
        agent->SetDestination(target);
}

// The last speed is cached so that an unchanged value does not reach the agent. The cache starts
// at 0, so a first call with 0 leaves the agent's speed alone.
void EnemyAiController::SetMaxSpeed(float speed) {
    if (speed == _movementSpeed)
        return;
    _movementSpeed = speed;
    if (engine::NavMeshAgent* agent = Agent.get())
        agent->SetSpeed(speed);
}

// The walk or run speed is scaled by the rule data's movement factor: a base of 20 with a factor
// of 1.5 gives 30. Without rule data the result is 0.
float EnemyAiController::GetMoveVelocity() const {
    if (!CrowData)
        return 0;
    const float base =
        static_cast<float>(IsState(EM_ACT_RUN) ? CrowData->RunSpeed : CrowData->WalkSpeed);
    return base * GETMOVEVELO();
}

void EnemyAiController::SetTransRotation(engine::Vector3 point) {
    const engine::Vector3 direction = point - transform().position();
    // A point at the body's own position gives no direction to look along, so the rotation is
    // kept.
    if (direction.magnitude() > 0.00001f)
        transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

// Only stores the attack; the following TurnAction to GLAT_ATTACK plays it. The body's own
// position replaces any earlier move target.
void EnemyAiController::SetAttack(std::int32_t attackIndex, engine::Ref<engine::Transform> target) {
    AttackIndex = attackIndex;
    if (!TargetID) {
        TargetID.emplace();
    }
    TargetID->Position = transform().position();
    TargetTransform = std::move(target);
}

// Faces the target, triggers the animation of the chosen attack and, for a long-range attack with
// a living target reference, adds the arrow visuals. It deals no damage; that arrives through
// ReceiveDamage on the struck actor.
void EnemyAiController::Attack() {
    engine::Transform* target = TargetTransform.get();
    if (target)
        transform().LookAt(*target);
    if (!mobNpcObject || AttackIndex < 0 ||
        static_cast<std::size_t>(AttackIndex) >= mobNpcObject->crowAttack.size()) {
        // The index comes from the server; one without an entry plays nothing.
        if (!badAttackLogged_)
            engine::Log::Warning("Crow {}: attack index {} is not in its attack list.", Id,
                                 AttackIndex);
        // Set on the first bad index, so one actor warns once however often the message repeats.
        // The old animation name is cleared too, so it cannot be mistaken for the current attack.
        badAttackLogged_ = true;
        CurrAttackAnimation.clear();
        return;
    }
    const auto& attack = mobNpcObject->crowAttack[static_cast<std::size_t>(AttackIndex)];
    CurrAttackAnimation = attack.AnimationInfo.AnimationName;
    if (!CurrAttackAnimation.empty()) {
        if (engine::Animator* a = anim.get())
            a->SetTrigger(CurrAttackAnimation);
    }
    // Other range types end here, and so does a ranged attack whose target has gone, since both
    // visuals need its transform.
    if (attack.RangeType != RangeType::LongRange || !target)
        return;
    ResourcesManager* resources = ResourcesManager::instance.get();
    if (auto* effects = GetComponentInChildren<CrowEffect>(true); effects && resources)
        effects->CrowShootTrail(resources->GetCrowArrowTrail(),
                                target->position() + engine::Vector3::up() * kAimHeight);
    // The arrow sticks into the player the attack names.
    if (auto* struck = target->gameObject().GetComponentInChildren<CrowEffect>(true);
        struck && resources)
        struck->InsertArrow(transform(), resources->GetArrowPlayerBody());
}

void EnemyAiController::AttackEffects() {
    // Clearing first keeps one set of effects alive when attacks follow each other without an idle
    // between them.
    ClearAttackEffects();
    auto* effects = GetComponentInChildren<CrowEffect>(true);
    if (!effects)
        return;
    for (auto [anchor, effect] : effects->AttackPairs()) {
        if (anchor && effect)
            instantiatedEffects.emplace_back(engine::Object::Instantiate(*effect, anchor));
    }
}

void EnemyAiController::ClearAttackEffects() {
    for (auto& effect : instantiatedEffects)
        engine::Object::Destroy(effect);
    instantiatedEffects.clear();
}

// The pop-up gets the number as received, while the HP loss is limited to what 16 bits hold: 70000
// is shown as given but applied as 65535, and -5 is applied as 0. A body already falling or dead
// ignores the hit.
void EnemyAiController::ReceiveDamage(std::int32_t damage) {
    if (Action >= ActionEnums::GLAT_FALLING)
        return;
    PopUpDamageEntity::Show(damage, transform());
    const std::int32_t amount = std::clamp<std::int32_t>(damage, 0, 65535);
    RECEIVE_DAMAGE(static_cast<std::uint16_t>(amount));
}

// Passes each gauge with its current maximum to the shared rule. False means there is no rule data
// and the gauges were left untouched.
bool EnemyAiController::VariationGauges(std::int32_t hp, std::int32_t mp, std::int32_t sp) {
    if (!CrowData)
        return false;
    GameLogicHelper::VARIATION(NowHP, GETMAXHP(), hp);
    GameLogicHelper::VARIATION(NowMP, GETMAXMP(), mp);
    GameLogicHelper::VARIATION(NowSP, GETMAXSP(), sp);
    return true;
}

// Both timers start together, so the blood appears after 1.5 seconds and the body goes 3.5 seconds
// later. A body that is not registered under its Id plays the animation but schedules neither.
void EnemyAiController::Die() {
    if (engine::NavMeshAgent* agent = Agent.get())
        agent->ResetPath();
    if (engine::Animator* a = anim.get())
        a->SetTrigger("Dead");
    PlayerHandler* handler = PlayerHandler::Instance.get();
    if (!handler || !handler->GetCrow(Id))
        return;
    Invoke("SpawnBlood", &EnemyAiController::SpawnBlood, kBloodDelay);
    Invoke("RemoveSelf", &EnemyAiController::RemoveSelf, kRemovalDelay);
}

void EnemyAiController::SpawnBlood() {
    auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    if (!charset || !charset->defaultCharset)
        return;
    if (const auto* blood =
            engine::Resources::LoadTemplate(charset->defaultCharset->psMOB_DIE_BLOOD))
        engine::Object::Instantiate(*blood, &transform());
}

// Compares the registered object with this one, not just the id. If they match, the handler
// removes the entry; otherwise this object destroys itself and the entry is left to its present
// owner.
void EnemyAiController::RemoveSelf() {
    PlayerHandler* handler = PlayerHandler::Instance.get();
    UnitCrow* own = GetComponent<UnitCrow>();
    // The entry may meanwhile belong to a newer crow under the same id.
    if (handler && own && handler->GetCrow(Id) == own) {
        handler->RemoveCrow(Id);
        return;
    }
    engine::Object::Destroy(&gameObject());
}

bool EnemyAiController::ReceiveSkillFact(const ZOR::Mobile::GameModels::SNativeID& skillId,
                                         std::uint16_t level, std::uint16_t slot,
                                         CrowType casterCrow, std::uint32_t casterId, float age) {
    return StoreSkillFact(SkillFact, SkillFactKinds::Monster, skillId, level, slot, casterCrow,
                          casterId, age);
}

void EnemyAiController::ProcessPlayerSkillHoldBroadcastResponseMessage(
    const PlayerSkillHoldBroadcastResponse& message) {
    ReceiveHeldSkill(*this, message);
}

}  // namespace world
