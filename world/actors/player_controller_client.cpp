/*
 * Shows another player's avatar as server messages describe it. Initialize takes the drop-in
 * record and has to come before the rest, since it sizes the effect slots, finds the class
 * constants and sets up the collider and the navigation agent. Messages then store targets, state
 * bits and skills, and TurnAction switches the current action and starts its animation. FrameMove
 * ages the effects, recomputes the speed factors from them and then updates the animator and the
 * facing for the current action. Attacks and skills return to idle through a watcher task,
 * movement through a timeout.
 */
#include "world/actors/player_controller_client.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/capsule_collider.h"
#include "engine/ui/label.h"
#include "models/assets/default_charset.h"
#include "models/constants/game_define.h"
#include "models/definitions/skill_scrpt_table.h"
#include "ui/chat/i_character_emoticon.h"
#include "ui/looks/i_player_equipment_client.h"
#include "world/actors/hidden_skill_effects.h"
#include "world/actors/pop_up_damage.h"
#include "world/actors/skill_fact_rules.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit.h"
#include "world/skills/skill_data.h"
#include "world/skills/skill_special.h"

namespace world {

using ZOR::Mobile::Constants::GameDefine;
using ZOR::Mobile::Enumerators::ActStateEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ItemQuestionTypeEnum;
using ZOR::Mobile::Enumerators::SchoolEnum;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSpecAddOnEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using ZOR::Mobile::Enumerators::StateBlowEnum;

namespace {

constexpr std::int32_t Bit(ActStateEnums e) {
    return static_cast<std::int32_t>(e);
}
constexpr std::int32_t kRun = Bit(ActStateEnums::EM_ACT_RUN);
constexpr std::int32_t kPeace = Bit(ActStateEnums::EM_ACT_PEACEMODE);
// What an avatar takes of the server's state besides running.
constexpr std::int32_t kShownState =
    Bit(ActStateEnums::EM_REQ_VISIBLENONE) | Bit(ActStateEnums::EM_REQ_VISIBLEOFF) |
    Bit(ActStateEnums::EM_ACT_PEACEMODE) | Bit(ActStateEnums::EM_ACT_VEHICLE_BOOSTER);

// Class values are single bits, so a value such as 3 matches no case. Null tells Initialize to
// leave the animator with the controller it already has.
const char* ControllerPath(CharacterClassEnum charClass) {
    switch (static_cast<int>(charClass)) {
        case 1:
            return "Animator/Brawler";
        case 2:
            return "Animator/Swordsman";
        case 4:
            return "Animator/Archer";
        case 8:
            return "Animator/Shaman";
        default:
            return nullptr;
    }
}

}  // namespace

void PlayerControllerClient::Awake() {
    // The argument lets the search find an animator on an inactive child too. Later uses test the
    // reference, so an avatar without an animator still changes its action.
    Animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
}

std::int32_t PlayerControllerClient::GetId() const {
    return CharData ? CharData->ClientId : 0;
}

std::uint16_t PlayerControllerClient::GetClientId() const {
    return CharData ? CharData->ClientId : 0;
}

std::uint16_t PlayerControllerClient::GetBodyRadius() const {
    auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    const float radius =
        charset && charset->defaultCharset ? charset->defaultCharset->bodyRadius : 0.0f;
    // Written as a negated comparison so that NaN ends here as well as zero and negative values.
    if (!(radius > 0))
        return 0;
    // The cap comes before the cast because converting a float beyond the 16-bit range is
    // undefined. Fractions are cut: 2.9 becomes 2.
    return radius >= 65535.0f ? std::uint16_t{65535} : static_cast<std::uint16_t>(radius);
}

engine::Vector3 PlayerControllerClient::GetPosition() const {
    return transform().position();
}

engine::Vector3 PlayerControllerClient::GetMin() const {
    // With GetMax this gives a box 16 units wide and deep, centred on the avatar and rising from
    // its position by kBodyHeight. It does not depend on GetBodyRadius.
    return GetPosition() + engine::Vector3{-8, 0, -8};
}

engine::Vector3 PlayerControllerClient::GetMax() const {
    return GetPosition() + engine::Vector3{8, kBodyHeight, 8};
}

std::string PlayerControllerClient::GetName() const {
    return CharData ? CharData->Name.value_or("") : std::string();
}

ZOR::Mobile::GameModels::PAData PlayerControllerClient::GetHP() const {
    return CharData && CharData->HP ? *CharData->HP : ZOR::Mobile::GameModels::PAData{};
}

std::uint16_t PlayerControllerClient::GetLevel() const {
    return CharData ? CharData->Level : 0;
}

void PlayerControllerClient::SetHP(const ZOR::Mobile::GameModels::PAData& hp) {
    if (CharData)
        CharData->HP = hp;
}

ui::IPlayerEquipmentClient* PlayerControllerClient::GetEquipment() const {
    return GetComponent<ui::IPlayerEquipmentClient>();
}

bool PlayerControllerClient::HasWeapon() const {
    ui::IPlayerEquipmentClient* look = GetEquipment();
    return look && look->HasWeapon();
}

const AnimationStrings& PlayerControllerClient::Names() const {
    static const AnimationStrings defaults;
    const AnimationStrings* names = AnimationStrings::instance.get();
    // The static defaults keep the returned reference valid and the animation names usable while
    // no instance exists.
    return names ? *names : defaults;
}

std::string PlayerControllerClient::Prefix() const {
    return AnimationTypeExtensions::ToCustomString(ANISUBTYPECLIENT);
}

// ---- set-up ----

void PlayerControllerClient::SetPlayerConstant() {
    // Reads CharData without a test, so Initialize has to store the record before it calls this.
    auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    const auto* set = charset && charset->defaultCharset2 ? &*charset->defaultCharset2 : nullptr;
    const std::vector<ZOR::Mobile::GameModels::CharacterSetDatum>* list = nullptr;
    if (set) {
        switch (CharData->School) {
            case SchoolEnum::SacredGate:
                list = &set->ClassInit0;
                break;
            case SchoolEnum::MysticPeak:
                list = &set->ClassInit1;
                break;
            case SchoolEnum::Phoenix:
                list = &set->ClassInit2;
                break;
            default:
                break;
        }
    }
    if (list) {
        // The school has chosen the list; the first entry of the avatar's class wins and later
        // duplicates are ignored.
        for (const auto& entry : *list) {
            if (entry.EmClass == CharData->Class) {
                CharConst = entry.CharConstant;
                return;
            }
        }
    }
    // Without an entry the avatar keeps the default constants.
    CharConst = {};
    // The flag limits the warning to one per avatar, however often Initialize runs.
    if (!constantsLogged_)
        engine::Log::Warning("Avatar {}: no class constants for class {} of school {}.",
                             CharData->ClientId, static_cast<int>(CharData->Class),
                             static_cast<int>(CharData->School));
    constantsLogged_ = true;
}

void PlayerControllerClient::Initialize(const DropPlayerDataResponse& record) {
    // Fresh slots drop the effects of an earlier record, so a repeated Initialize does not carry
    // old speed changes over.
    SkillFacts.assign(GameDefine::SkillFactSize, {});
    StateBlows.assign(4, {});
    CharData = record;
    SetPlayerConstant();

    // An existing collider is reused, and so is an existing agent below, so a second Initialize
    // does not add another component.
    auto* capsule = GetComponent<engine::CapsuleCollider>();
    if (!capsule)
        capsule = gameObject().AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(kBodyHeight);
    capsule->SetRadius(GetBodyRadius());
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent)
        agent = gameObject().AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.05f);
    agent->SetHeight(kBodyHeight);
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
    agent->SetAutoBraking(false);
    agent->SetAutoRepath(false);

    TargetID = {};
    TargetID.Reset();

    // The name and the class come from the Unit component and not from the record, so Unit must be
    // filled in before Initialize is called.
    if (Unit* unit = GetComponent<Unit>()) {
        if (auto* label = GetComponentInChildren<engine::Label>(true))
            label->SetText(unit->charName);
        if (engine::Animator* animator = Animator.get()) {
            if (const char* path = ControllerPath(unit->charClass))
                animator->SetRuntimeAnimatorController(
                    engine::RuntimeAnimatorController::Load(path));
        }
    }

    engine::NavMeshHit hit;
    // The area index is turned into a mask: index 3 gives 1 << 3 = 8. A negative index means that
    // the name is unknown, and then every area is accepted. If nothing is found within 30 units
    // the avatar stays where it is.
    const int walkable = engine::NavMesh::GetAreaFromName("Walkable");
    if (engine::Navigation::SamplePosition(
            transform().position(), hit, 30,
            walkable >= 0 ? 1 << walkable : engine::NavMesh::AllAreas))
        transform().SetPosition(hit.position);

    // Only running and the shown bits are taken from the record. This has to precede
    // SetMovementSpeed, which chooses the run or walk velocity by the run bit, and it also needs
    // the class constants and the agent set up above.
    ActState = record.ActState & (kRun | kShownState);
    SetMovementSpeed();

    switch (record.Action) {
        case ActionEnums::GLAT_MOVE: {
            transform().SetPosition(transform().position() + engine::Vector3::forward());
            // An avatar that is already walking when it appears goes through the same handler as a
            // later move order, so target, facing, animation and timeout are set in one place.
            ZOR::Mobile::Server::Shared::Models::Responses::GoToPositionResponse m;
            m.ActState = record.ActState;
            m.ClientId = record.ClientId;
            m.TargetPosition = record.TargetPosition;
            m.CurrentPosition = record.Position;
            MsgGoToPositionResponse(m);
            break;
        }
        case ActionEnums::GLAT_GATHERING:
        case ActionEnums::GLAT_TALK:
        case ActionEnums::GLAT_FALLING:
        case ActionEnums::GLAT_DIE:
            // A falling avatar plays its death here and reaches GLAT_DIE after the delay; one
            // recorded as dead takes the action at once, without the trigger.
            TurnAction(record.Action);
            break;
        default:
            break;
    }
}

// ---- speed ----

float PlayerControllerClient::MoveSpeedFactor() const {
    // ItemMove is a flat velocity, so it is divided by the run velocity to become a share that can
    // be added to the other factors. Default constants may hold a zero velocity, hence the test.
    const float itemRatio = CharConst.RunVelocity != 0 ? ItemMove / CharConst.RunVelocity : 0.0f;
    // The two parts are clamped apart, so a strong slowdown cannot eat the flat item bonus. With
    // StateMove 1, SkillMove 0.2, ItemMoveR 0.1, ItemMove 6 and RunVelocity 30 the factor is 1.3 +
    // 0.2 = 1.5, and the running speed is 45.
    return std::max(0.0f, StateMove + SkillMove + ItemMoveR) + std::max(0.0f, itemRatio);
}

float PlayerControllerClient::MoveSpeed() const {
    return (IsState(kRun) ? CharConst.RunVelocity : CharConst.WalkVelocity) * MoveSpeedFactor();
}

void PlayerControllerClient::SetMovementSpeed() {
    const float speed = MoveSpeed();
    // The speed is remembered even when there is no agent, and an equal speed is not sent again.
    // The agent therefore has to exist before the first call, as Initialize arranges.
    if (speed == _moveSpeed)
        return;
    _moveSpeed = speed;
    if (auto* agent = GetComponent<engine::NavMeshAgent>())
        agent->SetSpeed(speed);
}

IAvatar::Movement PlayerControllerClient::GetMovement() const {
    Movement m;
    // The same TargetID serves both uses: its Position is the walking goal, its Id and CrowType
    // name the attacked actor.
    m.target = TargetID.Position;
    m.ActState = ActState;
    m.StateMove = StateMove;
    m.SkillMove = SkillMove;
    m.ItemMoveR = ItemMoveR;
    m.ItemMove = ItemMove;
    m.Action = Action;
    m.WalkVelocity = CharConst.WalkVelocity;
    m.RunVelocity = CharConst.RunVelocity;
    return m;
}

// ---- per step ----

void PlayerControllerClient::UpdateData(float elapsed) {
    // The factors are rebuilt from their base values on each call, so an effect that ends needs no
    // undoing. The caller must have checked CharData.
    StateMove = 1;
    SkillMove = 0;
    AttackVelocity = 0;
    for (std::size_t i = 0; i < SkillFacts.size(); ++i) {
        auto& fact = SkillFacts[i];
        if (!fact.SNativeID.IsValidNativeID())
            continue;
        fact.Age -= elapsed;
        // An expired effect no longer acts.
        if (fact.Age <= 0) {
            // Clearing touches only this entry's id, so the loop's index and the vector's size
            // stay valid.
            DISABLESKEFF(static_cast<std::int32_t>(i));
            continue;
        }
        for (const auto& spec : fact.SkillSpecs) {
            // The attack value is subtracted while the move value is added: an attack SpecVar1 of
            // -0.2 speeds attacks up by 0.2.
            if (spec.Spec == SkillSpecAddOnEnum::EMSPECA_ATTACKVELO)
                AttackVelocity -= spec.SpecVar1;
            else if (spec.Spec == SkillSpecAddOnEnum::EMSPECA_MOVEVELO)
                SkillMove += spec.SpecVar1;
        }
    }
    // Blows shift StateMove from its base of 1, so a stateVar1 of -0.3 leaves 0.7, while a stun
    // drops it to 0. StateMove is added to AttackVelocity at the end, so the same blows slow
    // attacks as well.
    for (const auto& blow : StateBlows) {
        switch (blow.blow) {
            case StateBlowEnum::EMBLOW_NUMB:
            case StateBlowEnum::EMBLOW_STONE:
            case StateBlowEnum::EMBLOW_FROZEN:
                StateMove += blow.stateVar1;
                break;
            case StateBlowEnum::EMBLOW_STUN:
                StateMove = 0;
                break;
            default:
                break;
        }
    }
    // The parameters are percentages: a Param1 of 50 adds 0.5 to the movement factor.
    if (CharData->ItemQuestionFact && CharData->ItemQuestionFact->IsActive()) {
        const auto& q = *CharData->ItemQuestionFact;
        switch (q.Type) {
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP:
            case ItemQuestionTypeEnum::QUESTION_SPEED_UP_M:
                SkillMove += q.Param1 / 100.0f;
                break;
            case ItemQuestionTypeEnum::QUESTION_CRAZY:
            case ItemQuestionTypeEnum::QUESTION_MADNESS:
                SkillMove += q.Param1 / 100.0f;
                AttackVelocity += q.Param2 / 100.0f;
                break;
            default:
                break;
        }
    }
    const auto passive =
        CharData->SumPassive.value_or(ZOR::Mobile::GameModels::SPassiveSkillData{});
    SkillMove += passive.moveVelocity;
    // StateMove supplies the base of 1, which is why AttackVelocity starts at 0. An attack effect
    // of -0.2 and a passive of 0.1 give 0.2 + 1 + 0.1 = 1.3.
    AttackVelocity += StateMove + passive.attackVelocity;
}

void PlayerControllerClient::FrameMove(float dt) {
    if (!CharData)
        return;
    // Runs before the switches because both animator speeds are computed from the factors it
    // rebuilds.
    UpdateData(dt);
    engine::Animator* animator = Animator.get();
    switch (Action) {
        case ActionEnums::GLAT_IDLE:
            SetPeaceModeAnimation();
            break;
        case ActionEnums::GLAT_MOVE:
            // The animator gets the factor and not the speed in units, so the playback follows
            // bonuses and slowdowns independently of the class velocity. It is written only when
            // it differs.
            if (animator && animator->HasController() &&
                animator->GetFloat("MovementSpeed") != MoveSpeedFactor())
                animator->SetFloat("MovementSpeed", MoveSpeedFactor());
            break;
        case ActionEnums::GLAT_ATTACK:
        case ActionEnums::GLAT_SKILL: {
            // ItemAttackVelocity is a percentage outside the clamp, so it survives even when the
            // effects push the rest to zero: 20 with an AttackVelocity of 1 gives 0.2 + 1 = 1.2.
            const float speed =
                ItemAttackVelocity / 100.0f + std::max(0.0f, AttackVelocity + ItemAttackVelocityR);
            if (animator && animator->HasController() && animator->GetFloat("AttackSpeed") != speed)
                animator->SetFloat("AttackSpeed", speed);
            break;
        }
        default:
            break;
    }
    switch (Action) {
        case ActionEnums::GLAT_MOVE:
            TurnTowards(TargetID.Position, engine::Time::deltaTime());
            // Each move order restarts this clock. When none arrives for kMoveTimeout the avatar
            // goes idle, which also clears its path and movement bools.
            if (engine::Time::time() - _lastUpdateTime >= kMoveTimeout)
                TurnAction(ActionEnums::GLAT_IDLE);
            break;
        case ActionEnums::GLAT_ATTACK:
            if (PlayerHandler* handler = PlayerHandler::Instance.get()) {
                // The target is looked up anew each frame, so the avatar follows a moving one and
                // simply keeps its facing once the lookup finds nobody.
                if (IActor* target = handler->GetActor(&TargetID))
                    FaceAt(target->GetPosition() - GetPosition());
            }
            break;
        case ActionEnums::GLAT_SKILL:
            FaceAt(SkillData::UpdateSkillDirection(ActiveSkillId, ReceivedTargets(), GetPosition(),
                                                   transform().forward(), vTargetPosition));
            break;
        default:
            break;
    }
}

void PlayerControllerClient::FaceAt(engine::Vector3 direction) {
    // A near-zero direction has no heading to normalise, so the current rotation is kept.
    if (direction.magnitude() > 0.00001f)
        transform().SetRotation(engine::Quaternion::LookRotation(direction.normalized()));
}

void PlayerControllerClient::TurnTowards(engine::Vector3 point, float dt) {
    engine::Vector3 d = point - GetPosition();
    // Without the height difference the avatar turns only about the vertical axis and stays
    // upright on slopes.
    d.y = 0;
    if (d.magnitude() < 0.00001f)
        return;
    const engine::Quaternion goal = engine::Quaternion::LookRotation(d.normalized());
    // The fraction reaches 1 from a step of 0.01 seconds: a 0.005 second step turns halfway, a
    // 0.016 second step gives 1.6, is clamped and faces the goal at once.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), goal,
                                                      std::clamp(dt * 100.0f, 0.0f, 1.0f)));
}

// ---- animation ----

void PlayerControllerClient::AnimationSetBool(const std::string& name, bool value) {
    engine::Animator* animator = Animator.get();
    if (!animator || !animator->HasController())
        return;
    // FrameMove gets here every idle frame, so an unchanged value is not written again.
    if (animator->GetBool(name) != value)
        animator->SetBool(name, value);
}

void PlayerControllerClient::SetPeaceModeAnimation() {
    const AnimationStrings& n = Names();
    const std::string withWeapon = Prefix() + n.idleWithWeapon;
    // Peace mode clears both idle bools. TurnAction later reads the armed one, so an avatar in
    // peace mode moves with the unarmed animations even while it carries a weapon.
    if (IsState(kPeace)) {
        AnimationSetBool(withWeapon, false);
        AnimationSetBool(n.idleNoWeapon, false);
    } else if (HasWeapon()) {
        AnimationSetBool(withWeapon, true);
    } else {
        AnimationSetBool(n.idleNoWeapon, true);
    }
}

void PlayerControllerClient::ClearMovementBools() {
    const AnimationStrings& n = Names();
    // All of them are cleared because the weapon or the run bit may have changed since the move
    // began, and then the current state no longer tells which one was set.
    AnimationSetBool(Prefix() + n.runningWithWeapon, false);
    AnimationSetBool(Prefix() + n.walkingWithWeapon, false);
    AnimationSetBool(n.runningNoWeapon, false);
    AnimationSetBool(n.walkingNoWeapon, false);
}

void PlayerControllerClient::ClearPath() {
    if (auto* agent = GetComponent<engine::NavMeshAgent>(); agent && agent->isOnNavMesh())
        agent->ResetPath();
}

void PlayerControllerClient::TurnSkill(const std::string& trigger) {
    if (engine::Animator* animator = Animator.get(); animator && animator->HasController())
        animator->SetTrigger(trigger);
}

void PlayerControllerClient::TurnAction(ActionEnums toAction) {
    // Leaving the end of a conft drops its win bit. This stands before the early returns, so it
    // happens whatever action follows.
    if (Action == ActionEnums::GLAT_CONFT_END)
        ReSetSTATE(Bit(ActStateEnums::EM_ACT_CONFT_WIN));
    // A repeated fall would fire the death trigger again and schedule a second ToDie.
    if (Action == ActionEnums::GLAT_FALLING && toAction == ActionEnums::GLAT_FALLING)
        return;
    // A dead avatar cannot fall or die again, but other actions are let through, so it can be
    // brought back. The step from falling to dead passes both tests, and ToDie relies on that.
    if (Action == ActionEnums::GLAT_DIE &&
        (toAction == ActionEnums::GLAT_FALLING || toAction == ActionEnums::GLAT_DIE))
        return;
    Action = toAction;
    const AnimationStrings& n = Names();
    switch (toAction) {
        case ActionEnums::GLAT_IDLE:
            ClearPath();
            ClearMovementBools();
            break;
        case ActionEnums::GLAT_MOVE: {
            engine::Animator* animator = Animator.get();
            // Holding a weapon is not enough: the armed idle bool must be set too, which
            // SetPeaceModeAnimation does only outside peace mode.
            const bool armed = HasWeapon() && animator && animator->HasController() &&
                               animator->GetBool(Prefix() + n.idleWithWeapon);
            if (IsState(kRun))
                AnimationSetBool(armed ? Prefix() + n.runningWithWeapon : n.runningNoWeapon, true);
            else
                AnimationSetBool(armed ? Prefix() + n.walkingWithWeapon : n.walkingNoWeapon, true);
            break;
        }
        case ActionEnums::GLAT_ATTACK:
            ClearPath();
            StartAttackProcess();
            break;
        case ActionEnums::GLAT_SKILL:
            ClearPath();
            StartSkillProcess();
            break;
        case ActionEnums::GLAT_TALK:
            if (auto* emotes = ui::ICharacterEmoticon::Instance.get(); emotes && CharData) {
                // The gesture number must be stored by SetGesture, or come with the record, before
                // the action changes. An empty trigger plays nothing, though the action is still
                // GLAT_TALK.
                const std::string trigger = emotes->AnimatorTrigger(CharData->AnimationSubGesture);
                if (!trigger.empty())
                    TurnSkill(trigger);
            }
            break;
        case ActionEnums::GLAT_FALLING:
            TurnSkill(n.died);
            // The action stays GLAT_FALLING while the death animation plays; GLAT_DIE follows only
            // after the delay.
            Invoke("ToDie", &PlayerControllerClient::ToDie, kDieDelay);
            break;
        default:
            break;
    }
}

void PlayerControllerClient::ToDie() {
    TurnAction(ActionEnums::GLAT_DIE);
}

// The strings are taken by value because the task is suspended and outlives the call that started
// it; references to the caller's strings would dangle.
engine::Task PlayerControllerClient::WatchAnimation(std::string trigger, std::string endName,
                                                    std::function<void()> completion) {
    engine::Animator* animator = Animator.get();
    if (animator && animator->HasController()) {
        // The animator is still in its idle state just after the trigger is set, so waiting only
        // for that state would finish at once. Hence the two waits, first for leaving it and then
        // for the return. Both also end when the animator is destroyed, so the completion still
        // runs.
        animator->SetTrigger(trigger);
        const engine::Ref<engine::Animator> watched(animator);
        // Done once the animator has left the idle state and come back to it.
        engine::WaitUntil left([watched, endName] {
            return !watched || !watched->GetCurrentAnimatorStateInfo(0).IsName(endName);
        });
        co_await left;
        engine::WaitUntil back([watched, endName] {
            return !watched || watched->GetCurrentAnimatorStateInfo(0).IsName(endName);
        });
        co_await back;
    } else {
        // Without an animator there is nothing to watch; the completion still comes, after a
        // frame's wait.
        co_await engine::NextFrame{};
    }
    completion();
}

void PlayerControllerClient::StartAttackProcess() {
    _attackTimer = 0;
    const AnimationStrings& n = Names();
    const bool armed = HasWeapon();
    AnimTriggerName = armed ? Prefix() + n.attackWithWeapon : n.attackNoWeapon;
    // Attack triggers are numbered from 1, so a selection of 0 is stored as 1. A selection of 3
    // ends the trigger name in 3.
    if (CharData && CharData->AnimationSubSelect == 0)
        CharData->AnimationSubSelect = 1;
    AnimTriggerName += std::to_string(CharData ? CharData->AnimationSubSelect : 1);
    std::string endName = armed ? Prefix() + n.animIdleWithWeapon : n.animIdleNoWeapon;
    // The previous watcher is stopped first; otherwise its completion could turn this new attack
    // to idle before its own animation has ended.
    StopTask(watcher_);
    watcher_ = StartTask(WatchAnimation(AnimTriggerName, std::move(endName),
                                        [this] { TurnAction(ActionEnums::GLAT_IDLE); }));
}

void PlayerControllerClient::StartSkillProcess() {
    _attackTimer = 0;
    const auto* skill = FindSkillObject(ActiveSkillId);
    if (!skill)
        return;
    AnimTriggerName = skill->animationKey;
    // The avatar turns before the cast effects are spawned from its object, so they start with the
    // new facing. FrameMove repeats the turn while the skill lasts.
    FaceAt(SkillData::UpdateSkillDirection(ActiveSkillId, ReceivedTargets(), GetPosition(),
                                           transform().forward(), vTargetPosition));
    const AnimationStrings& n = Names();
    std::string endName = HasWeapon() ? Prefix() + n.animIdleWithWeapon : n.animIdleNoWeapon;
    StopTask(watcher_);
    watcher_ = StartTask(WatchAnimation(AnimTriggerName, std::move(endName),
                                        [this] { TurnAction(ActionEnums::GLAT_IDLE); }));
    SkillSpecial* special = SkillSpecial::instance.get();
    if (!special)
        return;
    // The hide setting is read at each cast, so a change in the options applies from the next
    // skill on.
    special->SpawnCastEffects(ActiveSkillId, gameObject(), ReceivedTargets(), HideSkillEffects());
}

SkillTargetList PlayerControllerClient::ReceivedTargets() const {
    SkillTargetList list;
    // With nothing received the first entry names no one.
    if (TargetInfoIDs.empty())
        list.TargetInfoIDs[0].Id = PlayerHandler::NoId;
    // Copies no more than the fixed list can hold and drops the surplus; entries beyond the
    // received ones keep their defaults.
    std::copy_n(TargetInfoIDs.begin(), std::min(TargetInfoIDs.size(), list.TargetInfoIDs.size()),
                list.TargetInfoIDs.begin());
    // This is the number given to SetSkill, not the count of entries copied above.
    list.TargetNum = TargetNum;
    list.vTargetPosition = vTargetPosition;
    return list;
}

// ---- messages ----

void PlayerControllerClient::MsgGoToPositionResponse(
    const ZOR::Mobile::Server::Shared::Models::Responses::GoToPositionResponse& message) {
    // The run bit is settled first because both the speed and the choice between running and
    // walking animations depend on it.
    if (message.ActState & kRun)
        SetState(kRun);
    else
        ReSetSTATE(kRun);
    SetMovementSpeed();
    // An avatar already moving only gets a new target, so its movement animation is not started
    // again.
    if (Action != ActionEnums::GLAT_MOVE)
        TurnAction(ActionEnums::GLAT_MOVE);
    TargetID.Position = message.TargetPosition;
    TurnTowards(TargetID.Position, engine::Time::deltaTime());
    _lastUpdateTime = engine::Time::time();
}

void PlayerControllerClient::MsgPlayerMoveStateResponse(
    const ZOR::Mobile::Server::Shared::Models::Responses::PlayerMoveStateBroadcastResponse&
        message) {
    // Running is compared apart from the other bits because only a change of it requires a new
    // speed.
    if ((message.ActState & kRun) != (ActState & kRun)) {
        ActState = (ActState & ~kRun) | (message.ActState & kRun);
        SetMovementSpeed();
    }
    // Replaces the bits inside the mask and keeps the rest. With a mask of 6, an old state of 5
    // and a message of 3 the result is (5 & ~6) | (3 & 6) = 1 | 2 = 3.
    ActState = (ActState & ~kShownState) | (message.ActState & kShownState);
    // FrameMove refreshes these bools only while idle, so a change of peace mode is applied here
    // for the other actions.
    SetPeaceModeAnimation();
}

void PlayerControllerClient::ReceiveDamage(std::int32_t damage) {
    // Relies on the enum's order: GLAT_FALLING and whatever ranks above it take no more hits.
    if (Action >= ActionEnums::GLAT_FALLING)
        return;
    PopUpDamageEntity::Show(damage, transform());
    // Clamped before narrowing, since a plain cast would wrap: 70000 would become 4464 and -5
    // would become 65531. The pop-up above gets the unclamped number.
    if (CharData && CharData->HP)
        CharData->HP->Decrease(static_cast<std::uint16_t>(std::clamp(damage, 0, 65535)));
}

void PlayerControllerClient::VariationHP(std::int32_t value) {
    // Takes a signed change and, unlike ReceiveDamage, shows no pop-up and does not look at the
    // action.
    if (CharData && CharData->HP)
        CharData->HP->Variation(value);
}

void PlayerControllerClient::SetAttackTarget(CrowType crow, std::uint16_t id,
                                             std::uint16_t animSelect) {
    // Has to be called before the turn to GLAT_ATTACK, because StartAttackProcess builds the
    // trigger name from the selection at that moment. The Position in TargetID is left alone.
    TargetID.Id = id;
    TargetID.CrowType = crow;
    if (CharData)
        CharData->AnimationSubSelect = animSelect;
}

void PlayerControllerClient::SetSkill(const SNativeID& skillId, std::uint16_t level,
                                      engine::Vector3 targetPosition, std::uint16_t targetNum) {
    // Only stores the cast. StartSkillProcess reads it as soon as the action turns to GLAT_SKILL,
    // so this and SetSkillTargets must come first.
    ActiveSkillId = skillId;
    ActiveSkillLevel = level;
    vTargetPosition = targetPosition;
    TargetNum = targetNum;
}

void PlayerControllerClient::SetSkillTargets(
    std::vector<ZOR::Mobile::GameModels::TargetInfoID> targets) {
    TargetInfoIDs = std::move(targets);
}

void PlayerControllerClient::SetGesture(std::uint16_t gesture) {
    if (CharData)
        CharData->AnimationSubGesture = gesture;
}

ZOR::Mobile::GameModels::Item::ItemQuestionFact* PlayerControllerClient::GetItemQuestionFact() {
    if (!CharData)
        return nullptr;
    // Created on first request so that a handler can fill it in. The pointer leads into the record
    // and must not be kept across Initialize, which assigns a new one.
    if (!CharData->ItemQuestionFact)
        CharData->ItemQuestionFact.emplace();
    return &*CharData->ItemQuestionFact;
}

void PlayerControllerClient::DISABLESKEFF(std::int32_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= SkillFacts.size())
        return;
    // An invalid id is what marks a slot as free: UpdateData skips it, and the other fields keep
    // their old values.
    SkillFacts[static_cast<std::size_t>(slot)].SNativeID = SNativeID{};
}

bool PlayerControllerClient::ReceiveSkillFact(const SNativeID& skillId, std::uint16_t level,
                                              std::uint16_t slot, CrowType casterCrow,
                                              std::uint32_t casterId, float age) {
    // Goes through the shared fact rules with the character kind. SkillFacts must have been sized
    // by Initialize, and UpdateData counts the ages down from there.
    return StoreSkillFact(SkillFacts, SkillFactKinds::Character, skillId, level, slot, casterCrow,
                          casterId, age);
}

void PlayerControllerClient::ProcessPlayerSkillHoldBroadcastResponseMessage(
    const PlayerSkillHoldBroadcastResponse& message) {
    ReceiveHeldSkill(*this, message);
}

}  // namespace world
