/*
 * Runs the own character: joystick, target and server input become an action, which drives
 * movement, animation and requests. FrameMove is the step function, and most of it waits until
 * InitializeData has set the character up. TurnAction leaves the old action and enters the new
 * one; attacks and skills start there, and their tasks return the action to idle when the clip is
 * over. ActState holds flag bits that exist beside the action and are sent along with it. Map
 * moves and rebirths run SaveData first and then hand over to Maplist.
 */
#include "world/player/player_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "frontend/data/character_select_data_so.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "items/skillbar/skill_window_store.h"
#include "models/assets/default_charset.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_scrpt_table.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "ui/hud/game_connection.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/hud/player_statistics.h"
#include "world/maps/maplist.h"
#include "world/player/player_enemy_clicker.h"
#include "world/player/player_follow_to_attack.h"
#include "world/registry/player_controls.h"
#include "world/registry/player_handler.h"

namespace world {

namespace Req = ZOR::Mobile::Server::Shared::Models::Requests;
using ZOR::Mobile::Enumerators::AnimationMainTypeEnum;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ItemAttackType;
using ZOR::Mobile::Enumerators::ItemConsumableTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::Enumerators::SkillEMTypesEnum;
using ZOR::Mobile::Enumerators::SkillImpactAddOnEnum;
using ZOR::Mobile::Enumerators::SkillSpecAddOnEnum;
using ZOR::Mobile::Enumerators::StateBlowEnum;
using ZOR::Mobile::GameModels::SkillFact;

namespace {

// Shorter vectors count as having no direction. The second constant is the same limit for squared
// lengths, as 0.00001 squared is 1e-10.
constexpr float kZeroDirection = 0.00001f;
constexpr float kZeroSquared = 1e-10f;

// Gives the zero vector for points that coincide; FaceAtOnce and SetTransRotation ignore it, so
// the character keeps its facing.
engine::Vector3 Direction(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    return d.magnitude() > kZeroDirection ? d.normalized() : engine::Vector3{};
}

const IAnimationStrings::Names& DefaultNames() {
    // Static because Names() hands out a reference, which must outlive the call.
    static const IAnimationStrings::Names names;
    return names;
}

// Tells whether a skill's basic type leaves a lasting effect. The middle group is tested as a
// numeric range, so a value inserted between EMFOR_HITRATE and EMFOR_MA counts as well.
bool Counts(SkillEMTypesEnum type) {
    const auto v = static_cast<int>(type);
    return type == SkillEMTypesEnum::EMFOR_VARHP || type == SkillEMTypesEnum::EMFOR_VARMP ||
           type == SkillEMTypesEnum::EMFOR_VARSP || type == SkillEMTypesEnum::EMFOR_DEFENSE ||
           (v >= static_cast<int>(SkillEMTypesEnum::EMFOR_HITRATE) &&
            v <= static_cast<int>(SkillEMTypesEnum::EMFOR_MA)) ||
           type == SkillEMTypesEnum::EMFOR_RESIST || type == SkillEMTypesEnum::EMFOR_SUMMONTIME;
}

// The specs that ReceiveSkillFact keeps. One that is not listed falls to the default and is
// dropped, so a new lasting spec has to be added here.
bool Counts(SkillSpecAddOnEnum spec) {
    using S = SkillSpecAddOnEnum;
    switch (spec) {
        case S::EMSPECA_REFDAMAGE:
        case S::EMSPECA_NONBLOW:
        case S::EMSPECA_PIERCE:
        case S::EMSPECA_TARRANGE:
        case S::EMSPECA_MOVEVELO:
        case S::EMSPECA_ATTACKVELO:
        case S::EMSPECA_SKILLDELAY:
        case S::EMSPECA_PSY_DAMAGE_REDUCE:
        case S::EMSPECA_MAGIC_DAMAGE_REDUCE:
        case S::EMSPECA_PSY_DAMAGE_REFLECTION:
        case S::EMSPECA_MAGIC_DAMAGE_REFLECTION:
        case S::EMSPECA_STUN:
        case S::EMSPECA_DEFENSE_SKILL_ACTIVE:
        case S::EMSPECA_CONTINUOUS_DAMAGE:
        case S::EMSPECA_CURSE:
        case S::EMSPECA_CHANGE_ATTACK_RANGE:
        case S::EMSPECA_CHANGE_APPLY_RANGE:
        case S::EMSPECA_PROHIBIT_POTION:
        case S::EMSPECA_PROHIBIT_SKILL:
        case S::EMSPECA_IGNORE_DAMAGE:
        case S::EMSPECA_TALK_TO_NPC:
            return true;
        default:
            return false;
    }
}

// The main-id range of a class's own skills; every range for other class values.
bool AcceptsSelfSkill(CharacterClassEnum cls, std::uint16_t mainId) {
    // Main ids from 16 up lie outside the class ranges and are accepted for everyone.
    if (mainId >= 16)
        return true;
    int first = -1;
    switch (cls) {
        case CharacterClassEnum::BrawlerMale:
        case CharacterClassEnum::BrawlerFemale:
            first = 0;
            break;
        case CharacterClassEnum::SwordsmanMale:
        case CharacterClassEnum::SwordsmanFemale:
            first = 4;
            break;
        case CharacterClassEnum::ArcherFemale:
        case CharacterClassEnum::ArcherMale:
            first = 8;
            break;
        case CharacterClassEnum::ShamanFemale:
        case CharacterClassEnum::ShamanMale:
            first = 12;
            break;
        default:
            return true;
    }
    // Four main ids belong to each class: an archer, with first = 8, accepts 8 to 11 and refuses
    // 12.
    return mainId >= first && mainId < first + 4;
}

}  // namespace

// ---- the request path ----

namespace {

// Chooses the connection anew for each message, so a change of PlayerControls::client takes effect
// at once; the HUD's connection is the fallback.
class ConnectionSink final : public IRequestSink {
public:
    void Send(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message) override {
        if (net::Client* client = PlayerControls::client.get())
            client->SendMessage(message);
        else
            ui::IGameConnection::Client()->SendMessage(message);
    }
};

}  // namespace

IRequestSink& IRequestSink::Connection() {
    // One sink serves all callers, is made on the first call and lives until the program ends;
    // nobody who gets the reference owns it.
    static ConnectionSink sink;
    return sink;
}

void PlayerController::Send(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message) {
    // Without a sink the message is silently dropped.
    if (requests)
        requests->Send(message);
}

ILocalPlayer* AddLocalPlayer(engine::GameObject& body) {
    auto* controller = body.AddComponent<PlayerController>();
    // The clicker takes a layer mask, so the layer number becomes a single set bit.
    body.AddComponent<PlayerEnemyClicker>()->whatIsNPC = 1 << PlayerEnemyClicker::NpcLayer;
    body.AddComponent<PlayerFollowToAttack>();
    // The HUD reads the own numbers (the level among them) from here.
    if (!body.GetComponent<ui::PlayerStatistics>())
        body.AddComponent<ui::PlayerStatistics>();
    return controller;
}

engine::GameObject* PlayerController::AttackEnemy() const {
    const auto* follow = GetComponent<PlayerFollowToAttack>();
    // Null stands both for no follower component and for a follower without an enemy.
    return follow ? follow->enemy.get() : nullptr;
}

// ---- lifecycle ----

void PlayerController::Awake() {
    Instance = engine::Ref<PlayerController>(this);
    // The item code and the gesture code reach the character through these two interfaces and need
    // not know this class.
    items::ILocalPlayerItems::Instance.Set(this);
    ui::IGesturePlayer::Instance.Set(this);
    Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    _joystick = engine::Ref<engine::Joystick>(engine::Object::FindObjectOfType<engine::Joystick>());
    TakeAgent();
}

void PlayerController::Start() {
    // Without a main camera the pivot stays empty, and joystick input is then taken along the
    // world axes.
    if (engine::Camera* camera = engine::Camera::main())
        _camPivot = engine::Ref<engine::Transform>(&camera->transform());
    OnUpdateCameraMethods(true);
    SetAgentRadius(0.05f);
    SwitchOffListener();
}

void PlayerController::OnDisable() {
    // Zero means not subscribed. Resetting the token makes a second disable harmless and lets
    // InitializeData subscribe again.
    if (turnNumToken_ != 0) {
        OnUpdateItemEquippedTurnNum.Remove(turnNumToken_);
        turnNumToken_ = 0;
    }
}

void PlayerController::SwitchOffListener() {
    if (IPlayerHudLink* hud = IPlayerHudLink::Instance.get())
        hud->SwitchOffAudioListener();
}

// ---- suppliers ----

const ZOR::Mobile::GameModels::DefaultCharSet& PlayerController::GameLogicConst() const {
    // The charset asset takes precedence; the base class supplies the constants when it is missing
    // or empty.
    if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
        charset && charset->defaultCharset2)
        return *charset->defaultCharset2;
    return CharLogic::GameLogicConst();
}

const ZOR::Mobile::GameEntitiesDTM::ItemObject* PlayerController::GetItemData(
    const SNativeID& id) const {
    if (!id.IsValidNativeID())
        return nullptr;
    auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    return table ? table->GetItemObject(id.MainId, id.SubId) : nullptr;
}

const PlayerController::IItem* PlayerController::GetItemData(SimpleSlotEnum slot) const {
    ItemInfo* info = nullptr;
    try {
        info = GetItemInfoFromEquippedItemSlot(slot);
    } catch (const std::out_of_range&) {
        // A slot the lookup does not hold is treated like an empty one, so callers only have to
        // test for null.
        return nullptr;
    }
    return info && info->Id.IsValidNativeID() ? GetItemData(info->Id) : nullptr;
}

const ZOR::Mobile::GameEntitiesDTM::SkillObject* PlayerController::GetSkillObject(
    const SNativeID& id) const {
    if (!id.IsValidNativeID())
        return nullptr;
    auto* table = ZOR::Mobile::GameEntitiesDTM::SkillScrptTable::instance.get();
    return table ? table->GetSkillObject(id.MainId, id.SubId) : nullptr;
}

const ZOR::Mobile::GameModels::SkillBase* PlayerController::GetSkillData(
    const SNativeID& id) const {
    return GetSkillObject(id);
}

// ---- queries ----

std::uint16_t PlayerController::GetBodyRadius() const {
    const float r = GETBODYRADIUS();
    // Written as a negation so that NaN gives 0 too. The minimum below keeps the cast in range:
    // 70000 becomes 65535.
    if (!(r > 0.0f))
        return 0;
    return static_cast<std::uint16_t>(
        std::min(r, static_cast<float>(std::numeric_limits<std::uint16_t>::max())));
}

engine::Vector3 PlayerController::GetPosition() const {
    return transform().position();
}

void PlayerController::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

void PlayerController::SetId(std::int32_t id) {
    // Ids are 16 bits wide here: -1 becomes 0 and 70000 becomes 65535 instead of wrapping around.
    Id = static_cast<std::uint16_t>(std::clamp<std::int32_t>(id, 0, 0xFFFF));
}

bool PlayerController::IsDie() const {
    return Action == ActionEnums::GLAT_DIE && !IsState(EM_ACT_DIE);
}

bool PlayerController::IsValidBody() const {
    // The comparison relies on the enum's order: GLAT_FALLING and every later action are not a
    // valid body.
    return !IsState(EM_ACT_WAITING | EM_ACT_DIE | EM_REQ_GATEOUT) &&
           static_cast<int>(Action) < static_cast<int>(ActionEnums::GLAT_FALLING);
}

float PlayerController::GetMoveVelocity() const {
    const float base = IsState(EM_ACT_RUN) ? CharConst.RunVelocity : CharConst.WalkVelocity;
    // The two rates are added before they scale the base: 40 with rates 1.0 and 0.2 gives 48.
    return base * (GETMOVEVELO() + GETMOVE_ITEM());
}

bool PlayerController::HasWeapon() const {
    if (IPlayerItemLink* items = IPlayerItemLink::Instance.get())
        return items->CharacterHaveWeapon();
    // Without the item link only the right hand is looked at, so an item in the left hand alone
    // does not count.
    return GetItemData(SimpleSlotEnum::RightHand) != nullptr;
}

bool PlayerController::PeaceZone() const {
    PlayerHandler* handler = PlayerHandler::Instance.get();
    return handler && handler->currentMap && handler->currentMap->peaceZone;
}

void PlayerController::StanceButton() {
    // The HUD link is asked first; the stance is switched directly only when there is none.
    if (IPlayerHudLink* hud = IPlayerHudLink::Instance.get())
        hud->OnAttackIdle();
    else
        TogglePeaceMode();
}

// ---- set-up ----

void PlayerController::InitializeData(
    std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> record) {
    if (!record)
        record = std::make_shared<ZOR::Mobile::GameModels::DTM::CharData>();
    // Every skill of the class, unlearnt.
    record->ExpSkills.clear();
    if (auto* table = ZOR::Mobile::GameEntitiesDTM::SkillScrptTable::instance.get();
        table && table->database) {
        for (const auto& skill : table->database->GetSkillObjectsList()) {
            // Class values work as bit flags: a skill marked 5 is open to classes 1 and 4, and a
            // record of class 4 gives 5 & 4 = 4, so the skill is listed.
            if (skill && (static_cast<std::uint32_t>(skill->skillLearnSettings.Class) &
                          static_cast<std::uint32_t>(record->Class)) != 0)
                record->ExpSkills.push_back({skill->data, 0});
        }
    }
    ResetData();
    try {
        Initialize(record);
    } catch (const std::exception& e) {
        // The character stays uninitialised: it never steps or asks to be placed.
        engine::Log::Error("The own character could not be set up: {}", e.what());
    }
    if (IPlayerItemLink* items = IPlayerItemLink::Instance.get()) {
        items->SetMoney(record->Money);
        // InitializeData may run again; without this test a second handler would pass each turn
        // number on twice.
        if (turnNumToken_ == 0)
            turnNumToken_ =
                OnUpdateItemEquippedTurnNum.Add([](std::int32_t slot, std::uint16_t count) {
                    if (IPlayerItemLink* link = IPlayerItemLink::Instance.get())
                        link->UpdateEquippedTurnNum(slot, count);
                });
    }
    auto* container = items::InstanceContainer::instance.get();
    for (auto& channel : storageChannels_) {
        channel = std::make_shared<items::InventoryObject>();
        if (container && container->locker) {
            channel->savePath = container->locker->savePath;
            channel->type = container->locker->type;
            channel->Container = container->locker->Container;
        }
    }
    TargetInfo = {};
    TargetInfo.Reset();
    skillTargets_ = {};
    // Marks the slots as naming no actor, because StartSkillProcess later walks through the whole
    // array and not just the filled part.
    for (auto& entry : skillTargets_.TargetInfoIDs)
        entry.Id = PlayerHandler::NoId;
    ActiveSkill = SNativeID{};
    AnimatorChecker();
    _idleTime = 0;
    // Assigned directly instead of through TurnAction, so no cancel request goes out and no clip
    // starts for whatever action came before.
    Action = ActionEnums::GLAT_IDLE;
    ActState = EM_ACT_RUN | EM_ACT_PEACEMODE;
    // Must follow the line above, as the speed depends on the run flag.
    SetMovementSpeed(GetMoveVelocity());
    PlaceOnMesh(100.0f);
}

void PlayerController::AnimatorChecker() {
    const char* path = nullptr;
    // Only these four class values have a controller path; for the others the animator keeps what
    // it has, as it does when the load gives nothing.
    switch (CharData->Class) {
        case CharacterClassEnum::BrawlerMale:
            path = "Animator/Brawler";
            break;
        case CharacterClassEnum::SwordsmanMale:
            path = "Animator/Swordsman";
            break;
        case CharacterClassEnum::ArcherFemale:
            path = "Animator/Archer";
            break;
        case CharacterClassEnum::ShamanFemale:
            path = "Animator/Shaman";
            break;
        default:
            break;
    }
    engine::Animator* animator = Animator.get();
    if (!path || !animator)
        return;
    if (auto controller = engine::RuntimeAnimatorController::Load(path))
        animator->SetRuntimeAnimatorController(controller);
}

void PlayerController::DoActWait() {
    // The counter starts at zero so that FrameMove waits the full number of steps before it asks
    // to be spawned.
    WaitCount = 0;
    SetState(EM_ACT_WAITING);
}

void PlayerController::UpdateGauges(const PAData& hp, const PAData& mp, const PAData& sp) {
    CharData->SHP = hp;
    CharData->SMP = mp;
    CharData->SSP = sp;
    IncreaseHP = IncreaseMP = IncreaseSP = 0.0f;
}

// ---- per step ----

void PlayerController::FrameMove(float elapsed) {
    // These two run even before the character is set up; everything after the test below is
    // skipped until then.
    CheckPathMovement();
    CheckAnimationSub();
    if (!IsInitialized)
        return;
    if (IsState(EM_ACT_WAITING)) {
        ++WaitCount;
        // The counter is raised first, so the requests go out on the eleventh step after
        // DoActWait.
        if (WaitCount > 10) {
            WaitCount = 0;
            // Clearing the flag ends the wait, so the pair of requests is sent once for each wait.
            ReSetSTATE(EM_ACT_WAITING);
            Send(Req::SpawnPlayerRequest{});
            Send(Req::RequiredReadyRequest{});
        }
    }
    if (IsValidBody()) {
        // At 0 HP the gauges are no longer updated, though trading still is.
        if (GETHP() != 0)
            UpdateData(elapsed, 1.0f, true);
        if (IPlayerItemLink* items = IPlayerItemLink::Instance.get())
            items->TradeFrameMove(elapsed);
    }
    // Comes before the switch because it adds to _idleTime and may turn falling into dying; the
    // switch then works on the new action.
    UpdateAnimation(elapsed);

    switch (Action) {
        case ActionEnums::GLAT_IDLE:
            // A character left idle in fight stance outside a peace zone goes back to peace mode
            // once _idleTime passes 20. TogglePeaceMode resets the time, so the stance does not
            // flip again in the next step.
            if (_idleTime > 20.0f && !PeaceZone() && !IsState(EM_ACT_PEACEMODE))
                StanceButton();
            break;
        case ActionEnums::GLAT_MOVE: {
            _idleTime = 0;
            if (IsJoyStick) {
                SetTransRotation(TargetInfo.Position);
                // Less than one unit from the target counts as arrived; no root is needed, since 1
                // squared is 1.
                if ((GetPosition() - TargetInfo.Position).sqrMagnitude() < 1.0f)
                    TurnAction(ActionEnums::GLAT_IDLE);
            } else {
                UpdateRotation();
                // Exact arrival only: an agent that stops short keeps the move state.
                if (engine::Vector3::Distance(GetPosition(), agentTargetPosition) <= 0.0f)
                    TurnAction(ActionEnums::GLAT_IDLE);
            }
            if (IsValidBody()) {
                // Position reports are spaced out: step times add up to positionUpdateInterval,
                // then one request is sent and the sum starts over.
                timeSinceLastPositionUpdate += engine::Time::fixedDeltaTime();
                if (timeSinceLastPositionUpdate >= positionUpdateInterval) {
                    timeSinceLastPositionUpdate = 0;
                    SendMessagePosition(TargetInfo.Position);
                }
            }
            break;
        }
        case ActionEnums::GLAT_ATTACK: {
            _idleTime = 0;
            PlayerHandler* handler = PlayerHandler::Instance.get();
            // Looked up in every step, so the character keeps facing a target that moves; when the
            // target is gone the facing stays.
            if (IActor* actor = handler ? handler->GetActor(&TargetInfo) : nullptr)
                FaceAtOnce(Direction(GetPosition(), actor->GetPosition()));
            break;
        }
        case ActionEnums::GLAT_SKILL:
            _idleTime = 0;
            if (IPlayerSkillLink* skills = IPlayerSkillLink::Instance.get())
                FaceAtOnce(skills->UpdateSkillDirection(ActiveSkillID, skillTargets_, GetPosition(),
                                                        transform().forward(),
                                                        skillTargets_.vTargetPosition));
            break;
        default:
            break;
    }
    UpdateSkillEffect();
    // Any deflection of the stick takes over the movement.
    if (engine::Joystick* joystick = _joystick.get();
        joystick && (joystick->Horizontal() != 0.0f || joystick->Vertical() != 0.0f))
        MovePlayerWithJoystick(elapsed);
    // Tested after the joystick call, which sets IsJoyStick for a valid body, so the two ways of
    // moving do not both act in one step.
    if (!IsJoyStick)
        MovePlayerManually();
}

// Chooses the weapon's animation set from the right-hand item. It runs in every step, so a change
// of weapon needs no event of its own.
void PlayerController::CheckAnimationSub() {
    IAnimationStrings* strings = IAnimationStrings::Instance.get();
    if (!strings)
        return;
    if (!HasWeapon()) {
        strings->SetANISUBTYPE(WeaponAnimation::NONE);
        return;
    }
    const IItem* right = GetItemData(SimpleSlotEnum::RightHand);
    // The item link may report a weapon that the slot lookup does not find; the set chosen earlier
    // then stays.
    if (!right)
        return;
    const bool two = right->GetTwoHanded();
    const bool big = right->GetBigHanded();
    switch (right->GetAttackType()) {
        case ItemAttackType::Sword:
            // Both flags give the big variant and two-handed alone gives the TWO variant. An item
            // that is big but not two-handed falls to the ONE variant.
            strings->SetANISUBTYPE(two && big ? WeaponAnimation::BIGSWORD
                                   : two      ? WeaponAnimation::TWOSWORD
                                              : WeaponAnimation::ONESWORD);
            break;
        case ItemAttackType::Blade:
            strings->SetANISUBTYPE(two && big ? WeaponAnimation::BIGBLADE
                                   : two      ? WeaponAnimation::TWOBLADE
                                              : WeaponAnimation::ONEBLADE);
            break;
        case ItemAttackType::Dagger:
            strings->SetANISUBTYPE(WeaponAnimation::DAGGER);
            break;
        case ItemAttackType::Spear:
            strings->SetANISUBTYPE(WeaponAnimation::SPEAR);
            break;
        case ItemAttackType::Stick:
            strings->SetANISUBTYPE(WeaponAnimation::STICK);
            break;
        case ItemAttackType::Gaunt:
            strings->SetANISUBTYPE(WeaponAnimation::GAUNT);
            break;
        case ItemAttackType::Bow:
            strings->SetANISUBTYPE(WeaponAnimation::BOW);
            break;
        default:
            break;
    }
}

void PlayerController::UpdateAnimation(float elapsed) {
    switch (Action) {
        case ActionEnums::GLAT_IDLE:
            _idleTime += elapsed;
            SetPeaceModeAnimation();
            break;
        case ActionEnums::GLAT_MOVE:
            SetAnimatorFloat("MovementSpeed", GETMOVEVELO() + GETMOVE_ITEM());
            break;
        case ActionEnums::GLAT_ATTACK:
        case ActionEnums::GLAT_SKILL:
            SetAnimatorFloat("AttackSpeed", GETATTVELO() + GETATT_ITEM());
            break;
        case ActionEnums::GLAT_FALLING:
            // Either this test or the timed ToDie call ends the fall. TurnAction ignores the later
            // one, because it refuses to go from dying to dying.
            if (engine::Animator* animator = Animator.get();
                animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(Names().died))
                TurnAction(ActionEnums::GLAT_DIE);
            break;
        default:
            break;
    }
}

// ---- animator ----

const IAnimationStrings::Names& PlayerController::Names() const {
    IAnimationStrings* strings = IAnimationStrings::Instance.get();
    return strings ? strings->names() : DefaultNames();
}

std::string PlayerController::Prefix() const {
    IAnimationStrings* strings = IAnimationStrings::Instance.get();
    return strings ? strings->Prefix() : std::string();
}

std::string PlayerController::EndStateName() const {
    // The idle state that follows an attack or skill clip; CheckAnimationCompleted waits for it.
    // Only the armed name carries the weapon prefix.
    return HasWeapon() ? Prefix() + Names().animIdleWithWeapon : Names().animIdleNoWeapon;
}

void PlayerController::AnimationSetBool(const std::string& name, bool value) {
    engine::Animator* animator = Animator.get();
    if (!animator) {
        // Idle steps call this over and over, so each kind of warning is logged once per
        // character.
        if (!animatorMissingLogged_)
            engine::Log::Warning(
                "Animator reference is null. Make sure to assign the Animator component.");
        animatorMissingLogged_ = true;
        return;
    }
    if (!animator->HasController()) {
        if (!controllerMissingLogged_)
            engine::Log::Warning(
                "Animator is not playing an AnimatorController. Make sure to assign an "
                "AnimatorController to the Animator component.");
        controllerMissingLogged_ = true;
        return;
    }
    if (animator->GetBool(name) != value)
        animator->SetBool(name, value);
}

void PlayerController::SetAnimatorFloat(const char* name, float value) {
    engine::Animator* animator = Animator.get();
    if (animator && animator->HasController() && animator->GetFloat(name) != value)
        animator->SetFloat(name, value);
}

void PlayerController::ClearMovementBooleans() {
    // All four are cleared, since the weapon or the run flag may have changed after the movement
    // set one of them.
    AnimationSetBool(RunWithWeapon(), false);
    AnimationSetBool(WalkWithWeapon(), false);
    AnimationSetBool(Names().runningNoWeapon, false);
    AnimationSetBool(Names().walkingNoWeapon, false);
}

void PlayerController::SetPeaceModeAnimation() {
    // Peace mode switches off both fight idles. TurnAction relies on this: it reads the armed one
    // to choose between armed and unarmed movement clips.
    if (IsState(EM_ACT_PEACEMODE)) {
        AnimationSetBool(IdleWithWeapon(), false);
        AnimationSetBool(Names().idleNoWeapon, false);
    } else if (HasWeapon()) {
        AnimationSetBool(IdleWithWeapon(), true);
    } else {
        AnimationSetBool(Names().idleNoWeapon, true);
    }
}

// ---- facing ----

void PlayerController::FaceAtOnce(engine::Vector3 direction) {
    // A zero vector has no rotation to look along, so the present facing is kept.
    if (direction.sqrMagnitude() < kZeroSquared)
        return;
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

void PlayerController::SetTransRotation(engine::Vector3 point) {
    const engine::Vector3 d = Direction(GetPosition(), point);
    if (d.sqrMagnitude() < kZeroSquared)
        return;
    TurnToward(d);
}

void PlayerController::TurnToward(engine::Vector3 direction) {
    // The yaw is measured from +z towards +x: direction (1, 0, 0) gives atan2(1, 0), which is 90
    // degrees. Height is ignored, so the body stays upright.
    const float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
    // The blend factor grows with the frame time: 0.005 seconds gives 0.5, half of the turn, and
    // from 0.01 seconds on it reaches 1, the whole turn.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(),
                                                      engine::Quaternion::Euler(0, yaw, 0),
                                                      engine::Time::deltaTime() * 100.0f));
}

void PlayerController::RotatePlayer(engine::Vector3 direction) {
    if (direction.sqrMagnitude() < kZeroSquared)
        return;
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

// ---- movement ----

void PlayerController::OnUpdateCameraMethods(bool fixedStep) {
    engine::Camera* camera = engine::Camera::main();
    engine::CameraBrain* brain = camera ? camera->GetComponent<engine::CameraBrain>() : nullptr;
    if (!brain)
        return;
    using U = engine::CameraBrain::UpdateMethod;
    using B = engine::CameraBrain::BlendUpdateMethod;
    // A camera that updates in another step than the body it follows makes the body jitter, so
    // joystick movement asks for the fixed step. The setters are called only on a difference,
    // because this request comes in every step.
    const U update = fixedStep ? U::FixedUpdate : U::SmartUpdate;
    const B blend = fixedStep ? B::FixedUpdate : B::LateUpdate;
    if (brain->updateMethod() != update)
        brain->SetUpdateMethod(update);
    if (brain->blendUpdateMethod() != blend)
        brain->SetBlendUpdateMethod(blend);
}

void PlayerController::MovePlayerWithJoystick(float elapsed) {
    if (!IsValidBody())
        return;
    // The first step after another kind of movement only hands over: the target becomes the
    // present place, and turning to idle clears the agent's path so that it does not pull against
    // the stick. The body moves from the next step on.
    if (!IsJoyStick) {
        IsJoyStick = true;
        TargetInfo.Position = GetPosition();
        TurnAction(ActionEnums::GLAT_IDLE);
        return;
    }
    if (GETHP() == 0) {
        TurnAction(ActionEnums::GLAT_DIE);
        return;
    }
    OnUpdateCameraMethods(true);
    // The stick overrides automatic walking, so following an enemy ends here.
    if (auto* follow = GetComponent<PlayerFollowToAttack>())
        follow->DisableFollow();
    if (IPlayerItemLink* items = IPlayerItemLink::Instance.get())
        items->DisableSkillToMove();
    IsJoyStick = true;
    if (Action != ActionEnums::GLAT_MOVE)
        TurnAction(ActionEnums::GLAT_MOVE);
    engine::Joystick* joystick = _joystick.get();
    engine::Vector3 input{joystick ? joystick->Horizontal() : 0.0f, 0.0f,
                          joystick ? joystick->Vertical() : 0.0f};
    if (engine::Transform* pivot = _camPivot.get())
        input = engine::Quaternion::Euler(0, pivot->eulerAngles().y, 0) * input;
    TargetInfo.Position = GetPosition() + input;
    // The target lies just the stick's deflection ahead, and MoveTowards does not pass it: with a
    // deflection of 0.5 and a step of 0.9 the body moves 0.5.
    transform().SetPosition(engine::Vector3::MoveTowards(GetPosition(), TargetInfo.Position,
                                                         GetMoveVelocity() * elapsed));
    if (input.sqrMagnitude() >= kZeroSquared)
        RotatePlayer(input);
}

void PlayerController::MovePlayerManually() {
    if (!IsValidBody())
        return;
    if (GETHP() == 0) {
        TurnAction(ActionEnums::GLAT_DIE);
        return;
    }
    // Marks movement that does not come from the stick. Turning to idle sets the flag again, and
    // FrameMove then stops calling this method.
    IsJoyStick = false;
    if (Action != ActionEnums::GLAT_MOVE)
        TurnAction(ActionEnums::GLAT_MOVE);
    TargetInfo.Position = GetPosition();
}

void PlayerController::SendMessagePosition(engine::Vector3 point) {
    Req::GoToPositionRequest request;
    request.TargetPosition = point;
    request.CurrentPosition = GetPosition();
    request.ActState = ActState;
    Send(request);
}

// ---- action changes ----

void PlayerController::TurnAction(ActionEnums toAction) {
    const int to = static_cast<int>(toAction);
    // Works in two halves around the assignment of Action. This half leaves the old action and may
    // refuse the change by returning; the second half starts the new action and already sees it in
    // Action.
    switch (Action) {
        case ActionEnums::GLAT_ATTACK:
            // Relies on the enum's order: a change to an action after GLAT_TALK sends no attack
            // cancel.
            if (to <= static_cast<int>(ActionEnums::GLAT_TALK)) {
                // A trigger that was set but not yet used would otherwise start the attack clip
                // after the action has ended.
                if (engine::Animator* animator = Animator.get();
                    animator && !AnimTriggerName.empty())
                    animator->ResetTrigger(AnimTriggerName);
                Send(Req::PlayerAttackCancelRequest{});
            }
            break;
        case ActionEnums::GLAT_SKILL:
            // Turning to idle is left out because the completion in StartSkillProcess sends the
            // cancel itself.
            if (toAction == ActionEnums::GLAT_MOVE || toAction == ActionEnums::GLAT_ATTACK ||
                toAction == ActionEnums::GLAT_SHOCK)
                Send(Req::PlayerSkillCancelRequest{});
            if (engine::Animator* animator = Animator.get(); animator && !AnimTriggerName.empty())
                animator->ResetTrigger(AnimTriggerName);
            // Ends the cast: with the id and the target count cleared, nothing of it carries over
            // to the next one.
            ActiveSkillID = SNativeID{};
            SetDefenseSkill(false);
            skillTargets_.TargetNum = 0;
            break;
        case ActionEnums::GLAT_CONFT_END:
            ReSetSTATE(EM_ACT_CONFT_WIN);
            break;
        case ActionEnums::GLAT_FALLING:
            // A second fall would set the trigger again and schedule another ToDie.
            if (toAction == ActionEnums::GLAT_FALLING)
                return;
            break;
        case ActionEnums::GLAT_DIE:
            if (toAction == ActionEnums::GLAT_FALLING || toAction == ActionEnums::GLAT_DIE)
                return;
            break;
        default:
            break;
    }

    Action = toAction;

    switch (toAction) {
        case ActionEnums::GLAT_IDLE:
            _idleTime = 0;
            IsJoyStick = true;
            isAttackable = true;
            // Stops the agent, which would otherwise walk on while the character counts as idle.
            ClearAgentPath();
            ClearMovementBooleans();
            break;
        case ActionEnums::GLAT_MOVE: {
            EnableAgent();
            isAttackable = true;
            engine::Animator* animator = Animator.get();
            // Holding a weapon is not enough: the armed idle must be on, so a character in peace
            // mode moves with the unarmed clips. HasController is tested before the boolean is
            // read.
            const bool armed = HasWeapon() && animator && animator->HasController() &&
                               animator->GetBool(IdleWithWeapon());
            if (IsState(EM_ACT_RUN))
                AnimationSetBool(armed ? RunWithWeapon() : Names().runningNoWeapon, true);
            else
                AnimationSetBool(armed ? WalkWithWeapon() : Names().walkingNoWeapon, true);
            break;
        }
        case ActionEnums::GLAT_ATTACK:
            // The walk ends before the clip starts, so the body does not slide while it strikes.
            ClearAgentPath();
            StartAttackProcess();
            break;
        case ActionEnums::GLAT_SKILL:
            ClearAgentPath();
            StartSkillProcess();
            break;
        case ActionEnums::GLAT_TALK:
            if (IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
                hud && hud->IsValidEmote(_animationSubGesture)) {
                if (engine::Animator* animator = Animator.get())
                    animator->SetTrigger(hud->EmoteTrigger(_animationSubGesture));
            }
            break;
        case ActionEnums::GLAT_FALLING:
            // The HP drop to zero at once, without waiting for the clip, so HP tests already see a
            // dead character.
            CharData->SHP.Min = 0;
            if (engine::Animator* animator = Animator.get())
                animator->SetTrigger(Names().died);
            Invoke("ToDie", &PlayerController::ToDie, 3.0f);
            break;
        default:
            break;
    }
}

void PlayerController::ToDie() {
    TurnAction(ActionEnums::GLAT_DIE);
    // Set again because a gauge update during the three seconds may have raised the HP.
    CharData->SHP.Min = 0;
}

// ---- attacks and skills ----

engine::Task PlayerController::CheckAnimationCompleted(std::string trigger,
                                                       std::function<void()> completion,
                                                       std::string endName) {
    // Sets the trigger, waits for the animator to leave endName and then waits for it to come
    // back. The completion runs after a normal end and after a timeout alike, so the character
    // cannot stay stuck in its action. The strings are taken by value because the task outlives
    // the call that started it.
    if (engine::Animator* animator = Animator.get())
        animator->SetTrigger(trigger);
    const float start = engine::Time::time();
    float clip = 0;
    auto state = [this] {
        engine::Animator* animator = Animator.get();
        return animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
    };
    // The deadline moves with the longest clip seen so far: at first only the grace time counts,
    // and a clip of 2 seconds extends it to 2 seconds plus the grace.
    auto late = [&] { return engine::Time::time() - start >= clip + AnimationGraceSeconds; };
    // Right after the trigger the animator is still in the idle state; without this loop that
    // would be taken for the end of the clip.
    while (state().IsName(endName) && !late())
        co_await engine::NextFrame{};
    while (!late()) {
        const engine::AnimatorStateInfo now = state();
        if (now.IsName(endName))
            break;
        clip = std::max(clip, now.length);
        if (late())
            break;
        co_await engine::NextFrame{};
    }
    completion();
}

void PlayerController::StartAttackProcess() {
    if (PeaceZone())
        return;
    // An attack needs the fight stance, so peace mode is left first.
    if (IsState(EM_ACT_PEACEMODE))
        StanceButton();
    _attackTimer = 0;
    const bool armed = HasWeapon();
    AnimTriggerName = armed ? Prefix() + Names().attackWithWeapon : Names().attackNoWeapon;
    const std::int32_t count =
        GetAnimationCount(AnimationMainTypeEnum::AN_ATTACK,
                          CHECK_ATTACK_ANISUB(GetItemData(SimpleSlotEnum::RightHand),
                                              GetItemData(SimpleSlotEnum::LeftHand)));
    // Variants count from 1 and wrap: with a count of 3 the selection runs 1, 2, 3, 1. A count of
    // 0 or 1 gives variant 1 each time.
    _animationSubCount = static_cast<std::uint16_t>(_animationSubCount + 1);
    _animationSubSelect = _animationSubCount;
    if (_animationSubCount >= count)
        _animationSubCount = 0;

    Req::PlayerAttackRequest request;
    // The server gets the same number that ends the trigger name, so both sides mean the same
    // variant.
    request.AnimSelect = _animationSubSelect;
    request.TargetID = TargetInfo.Id;
    request.CrowType = TargetInfo.CrowType;
    Send(request);

    // The finished name stays in the member, because TurnAction needs it to reset the trigger.
    AnimTriggerName += std::to_string(_animationSubSelect);
    isAttackable = false;
    StartTask(CheckAnimationCompleted(
        AnimTriggerName,
        [this] {
            // Idle is entered before the follower is asked again, so a next attack starts from
            // idle and not from within this one.
            isAttackable = true;
            TurnAction(ActionEnums::GLAT_IDLE);
            if (auto* follow = GetComponent<PlayerFollowToAttack>())
                follow->OnButtonPress();
        },
        EndStateName()));
}

void PlayerController::StartSkillProcess() {
    if (PeaceZone())
        return;
    if (IsState(EM_ACT_PEACEMODE))
        StanceButton();
    // ActiveSkill is the skill chosen; ActiveSkillID is the one being cast, which TurnAction
    // clears when the cast ends.
    ActiveSkillID = ActiveSkill;
    const auto* skill = GetSkillObject(ActiveSkillID);
    if (!skill)
        return;
    IPlayerSkillLink* skills = IPlayerSkillLink::Instance.get();
    if (skills)
        FaceAtOnce(skills->UpdateSkillDirection(ActiveSkillID, skillTargets_, GetPosition(),
                                                transform().forward(),
                                                skillTargets_.vTargetPosition));
    AniMainTypeSkill = skill->Animation.MainType;
    AniSubTypeSkill = skill->Animation.SubType;
    AnimTriggerName = skill->animationKey;
    ACCOUNTSKILL(ActiveSkillID, 1, false);

    Req::PlayerActionSkillRequest request;
    request.SkillID = ActiveSkillID;
    request.IsDefenseSkill = IsDefenseSkill();
    const auto& targets = skillTargets_.TargetInfoIDs;
    request.TargetPosition = skillTargets_.vTargetPosition;
    // Keeps the copy within the array: a TargetNum of 12 with 10 entries sends 10, and TargetNum
    // in the request matches the list.
    const std::size_t count = std::min<std::size_t>(skillTargets_.TargetNum, targets.size());
    request.TargetNum = static_cast<std::uint16_t>(count);
    std::vector<ZOR::Mobile::GameModels::TargetInfoID> ids(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Only the kind and the id go out for each target; the position is sent once for the whole
        // cast.
        ids[i].Crow = targets[i].Crow;
        ids[i].Id = targets[i].Id;
    }
    request.TargetIDS = std::move(ids);
    Send(request);

    isAttackable = false;
    StartTask(CheckAnimationCompleted(
        AnimTriggerName,
        [this] {
            // Sent here because TurnAction sends no cancel when a skill goes to idle.
            Send(Req::PlayerSkillCancelRequest{});
            TurnAction(ActionEnums::GLAT_IDLE);
            isAttackable = true;
        },
        EndStateName()));

    IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
    // The request is already out at this point, so hiding the effects changes only what is drawn.
    if (!skills || (hud && hud->HideSkillEffects()))
        return;
    PlayerHandler* handler = PlayerHandler::Instance.get();
    // Runs over the whole array, not the count sent. The target is null where the handler finds no
    // actor, and the last argument singles out the first slot.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        engine::GameObject* target = handler ? handler->GetActor(targets[i]) : nullptr;
        skills->SkillSpecialEffect(ActiveSkillID, gameObject(), target, i == 0);
    }
}

bool PlayerController::RequireGesture(std::uint16_t emote, bool isCommand) {
    // Outside a peace zone emotes need peace mode. A command puts an idle character into it first,
    // and the next test refuses if that did not work.
    if (!PeaceZone() && isCommand && !IsState(EM_ACT_PEACEMODE) && Action == ActionEnums::GLAT_IDLE)
        StanceButton();
    if (!PeaceZone() && !IsState(EM_ACT_PEACEMODE))
        return false;
    // In a vehicle the call counts as handled, though no clip plays and nothing is sent.
    if (IsVehicle)
        return true;
    IPlayerHudLink* hud = IPlayerHudLink::Instance.get();
    if (!hud || !hud->IsValidEmote(emote) || !IsValidBody())
        return false;
    // Must be stored before the action changes, because TurnAction reads it to pick the trigger.
    _animationSubGesture = emote;
    TurnAction(ActionEnums::GLAT_TALK);
    Req::PlayerRequireGestureRequest request;
    request.Id = emote;
    Send(request);
    return true;
}

bool PlayerController::RequireInventoryDrug(const items::InventorySlot& slot) {
    if (!IsValidBody())
        return false;
    IPlayerItemLink* items = IPlayerItemLink::Instance.get();
    // The slot holds wider integers than the id does: -1 becomes 0 here and anything above 65535
    // becomes 65535.
    const SNativeID id(static_cast<std::uint16_t>(std::clamp(slot.item.mainId, 0, 0xFFFF)),
                       static_cast<std::uint16_t>(std::clamp(slot.item.subId, 0, 0xFFFF)));
    const std::optional<std::int32_t> index = items ? items->FindItemOnInventory(id) : std::nullopt;
    if (!index)
        return false;
    auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    const auto* item = table ? table->GetItemObject(slot.item.mainId, slot.item.subId) : nullptr;
    if (!item || item->type != ItemTypeEnum::Potion)
        return false;

    using C = ItemConsumableTypeEnum;
    const C type = item->consumableType;
    // The switch only describes the potion: whether a potion ban applies, whether the map's HP
    // block applies, and what it restores. The tests follow below. Each type that restores HP sets
    // mapCheck as well.
    bool prohibitCheck = false;
    bool mapCheck = false;
    bool hp = false, mp = false, sp = false, cure = false;
    bool always = false;  // nothing happens whatever the gauges
    switch (type) {
        case C::ITEM_DRUG_NONE:
            always = true;
            break;
        case C::ITEM_DRUG_HP:
            prohibitCheck = mapCheck = hp = true;
            break;
        case C::ITEM_DRUG_MP:
            prohibitCheck = mp = true;
            break;
        case C::ITEM_DRUG_SP:
            prohibitCheck = sp = true;
            break;
        case C::ITEM_DRUG_HP_MP:
            prohibitCheck = mapCheck = hp = mp = true;
            break;
        case C::ITEM_DRUG_MP_SP:
            prohibitCheck = mp = sp = true;
            break;
        case C::ITEM_DRUG_HP_MP_SP:
            prohibitCheck = mapCheck = hp = mp = sp = true;
            break;
        case C::ITEM_DRUG_CURE:
            prohibitCheck = cure = true;
            break;
        case C::ITEM_DRUG_HP_CURE:
            prohibitCheck = mapCheck = hp = cure = true;
            break;
        case C::ITEM_DRUG_HP_MP_SP_CURE:
            prohibitCheck = mapCheck = hp = mp = sp = cure = true;
            break;
        case C::ITEM_DRUG_CP:
            // Restores none of the gauges known here, so it obeys the potion ban but skips the
            // test for full gauges.
            prohibitCheck = true;
            break;
        // Types not listed pass every test below and go straight to the request.
        default:
            break;
    }
    if (always)
        return false;
    ui::IHudHub* hub = ui::IHudHub::Instance.get();
    if (prohibitCheck && IsProhibitPotion) {
        if (hub)
            hub->MessageFeedback("Can't use potions on skill effect.", "DISABLE");
        return false;
    }
    PlayerHandler* handler = PlayerHandler::Instance.get();
    if (mapCheck && handler && handler->currentMap && handler->currentMap->blockHpPotion) {
        if (hub)
            hub->MessageFeedback("Can't use potions with hp recovery on this map.", "DISABLE");
        return false;
    }
    const bool anyGauge = hp || mp || sp || cure;
    if (anyGauge) {
        // The potion is kept only if everything it restores is already full. An HP and MP potion
        // at full HP with MP missing is used; a cure counts as full while there is no StateBlow.
        const bool full = (!hp || GETHP() == GETMAXHP()) && (!mp || GETMP() == GETMAXMP()) &&
                          (!sp || GETSP() == GETMAXSP()) && (!cure || !StateBlow);
        if (full)
            return false;
    }
    // The gauges rise at once, ahead of any answer to the request; a later UpdateGauges replaces
    // them as a whole.
    if (hp)
        CharData->SHP.Increase(item->volume, item->ratioVolume);
    if (sp)
        CharData->SSP.Increase(item->volume, item->ratioVolume);
    if (mp)
        CharData->SMP.Increase(item->volume, item->ratioVolume);

    Req::PlayerRequireInvenDrugRequest request;
    request.InventoryIndex = static_cast<std::uint8_t>(std::clamp(*index, 0, 255));
    Send(request);
    // Every path answers false, this one included, so a caller cannot tell from the result that a
    // potion was used.
    return false;
}

void PlayerController::ToggleRun() {
    if (!IsValidBody())
        return;
    // Flips just the run bit. The speed is set afterwards because it is worked out from that bit.
    ActState ^= EM_ACT_RUN;
    SetMovementSpeed(GetMoveVelocity());
    Req::PlayerMoveStateRequest request;
    request.ActState = ActState;
    Send(request);
}

void PlayerController::TogglePeaceMode() {
    if (!IsValidBody())
        return;
    // In a vehicle peace mode cannot be left: the other branch sets the flag again.
    if (IsState(EM_ACT_PEACEMODE) && !IsVehicle)
        ReSetSTATE(EM_ACT_PEACEMODE);
    else
        SetState(EM_ACT_PEACEMODE);
    SetPeaceModeAnimation();
    // Without this the idle limit in FrameMove could switch the stance again right away.
    _idleTime = 0;
    Req::PlayerActStateRequest request;
    request.ActState = ActState;
    Send(request);
}

engine::Vector3 PlayerController::GetForward() const {
    return transform().forward();
}

bool PlayerController::HasStatistics() const {
    return GetComponent<ui::PlayerStatistics>() != nullptr;
}

engine::GameObject* PlayerController::enemy() const {
    return AttackEnemy();
}

PlayerController::CrowType PlayerController::crowType() const {
    const auto* follow = GetComponent<PlayerFollowToAttack>();
    // Without a follower the kind defaults to a monster.
    return follow ? follow->crowType : CrowType::CROWMOB;
}

bool PlayerController::IsEnemyDead() const {
    // The HP the target panel shows: a monster's NowHP, another player's gauge.
    const engine::GameObject* target = enemy();
    const ITargetHealth* health = target ? target->GetComponent<ITargetHealth>() : nullptr;
    // A missing target, or one that shows no health, counts as not dead.
    return health && health->TargetHP() == 0;
}

bool PlayerController::hasTarget() const {
    const auto* clicker = GetComponent<PlayerEnemyClicker>();
    return clicker && clicker->hasTarget;
}

void PlayerController::SetHasTarget(bool value) {
    if (auto* clicker = GetComponent<PlayerEnemyClicker>())
        clicker->hasTarget = value;
}

void PlayerController::SetTargetInfo(CrowType crowType, engine::Vector3 position, std::int32_t id) {
    // Cleared first, so that no field the lines below leave out survives from the previous target.
    TargetInfo.Reset();
    TargetInfo.Position = position;
    TargetInfo.CrowType = crowType;
    TargetInfo.Id = static_cast<std::uint16_t>(std::clamp<std::int32_t>(id, 0, 0xFFFF));
}

// ---- lasting skill effects ----

void PlayerController::ProcessPlayerSkillHoldBroadcastResponseMessage(
    const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse*
        message) {
    if (!message || !message->SkillID.IsValidNativeID())
        return;
    const auto* skill = GetSkillObject(message->SkillID);
    if (!skill)
        return;
    using ZOR::Mobile::Enumerators::SkillAreaEnum;
    using ZOR::Mobile::Enumerators::SkillSideEnum;
    using ZOR::Mobile::Enumerators::SkillTargetEnum;
    // All three settings must point at the caster. Only such a skill has to belong to the own
    // class; other skills may come from a caster of any class.
    const bool selfOnly = skill->skillTarget == SkillTargetEnum::TAR_SELF &&
                          skill->skillArea == SkillAreaEnum::SELF &&
                          skill->skillSide == SkillSideEnum::OUR;
    if (selfOnly && !AcceptsSelfSkill(GETCLASS(), message->SkillID.MainId))
        return;
    ReceiveSkillFact(message->SkillID, message->Level, message->SelectSlot, message->CasterCrow,
                     message->CasterId, 0.0f);
}

// Fills one effect slot from the skill's level data and answers whether anything lasting was
// stored. The age passed in is not used, as the duration comes from the level data.
bool PlayerController::ReceiveSkillFact(const SNativeID& skillID, std::uint16_t level,
                                        std::uint16_t select, CrowType casterCrow,
                                        std::uint32_t casterID, float /*age*/) {
    const auto* skill = GetSkillObject(skillID);
    if (!skill || level >= GameDefine::SkillMaxLevel)
        return false;
    // The slot number comes from the message, so it is held against the constant and against the
    // array's real size before it is used as an index.
    if (select >= GameDefine::SkillFactSize || select >= SkillFact.size()) {
        engine::Log::Warning("Skill effect slot {} of skill {}/{} is out of range; ignored.",
                             select, skillID.MainId, skillID.SubId);
        return false;
    }
    const auto& apply = skill->skillApplySettings;
    // The level is used directly as an index, so level 0 reads the first entry and a level equal
    // to the size is refused.
    if (level >= apply.dataLevel.size())
        return false;
    const auto& data = apply.dataLevel[level];
    // The type is written out in full because the member array of the same name hides it here.
    ZOR::Mobile::GameModels::SkillFact fact;
    fact.CasterCrow = static_cast<std::uint16_t>(casterCrow);
    fact.CasterID = casterID;
    bool counted = false;
    if (Counts(apply.basicType)) {
        fact.MVar = data.basicVar;
        fact.EmType = apply.basicType;
        counted = true;
    }
    for (std::size_t i = 0; i < GameDefine::SkillMaxImpact && i < apply.impacts.size(); ++i) {
        const auto& impact = apply.impacts[i];
        if (impact.impactAddOnEnum == SkillImpactAddOnEnum::EMIMPACTA_NONE)
            continue;
        fact.SkillImpacts[i].AddOn = impact.impactAddOnEnum;
        // A level beyond the list gives the value 0, but the impact still counts as present.
        fact.SkillImpacts[i].AddOnVar = level < impact.addOnVar.size() ? impact.addOnVar[level] : 0;
        counted = true;
    }
    for (std::size_t i = 0; i < GameDefine::SkillMaxSpec && i < apply.specs.size(); ++i) {
        const auto& spec = apply.specs[i];
        if (!Counts(spec.specAddOnEnum))
            continue;
        // An entry keeps its position from the skill, so one that is skipped leaves a default
        // entry in between.
        auto& out = fact.SkillSpecs[i];
        out.Spec = spec.specAddOnEnum;
        if (level < spec.spec.size()) {
            out.SpecVar1 = spec.spec[level].var1;
            out.SpecVar2 = spec.spec[level].var2;
            out.SpecFlag = spec.spec[level].flag;
            out.SNativeID = spec.spec[level].nativeId;
        }
        counted = true;
    }
    // With nothing lasting found, the slot keeps its earlier effect and no icon appears.
    if (!counted)
        return false;
    fact.SNativeID = skillID;
    fact.Level = level;
    fact.Age = data.life;
    // The fact is built completely and then replaces the slot, so no part of an earlier effect
    // remains in it.
    SkillFact[select] = fact;
    if (IPlayerSkillLink* skills = IPlayerSkillLink::Instance.get())
        skills->InitiateBuffIcon(skillID, fact.Age);
    return true;
}

void PlayerController::UpdateSkillEffect() {
    for (auto& fact : SkillFact) {
        // An expired effect loses its id but keeps its other values, so readers have to test the
        // id first.
        if (fact.SNativeID.IsValidNativeID() && fact.Age <= 0.0f) {
            fact.SNativeID = SNativeID{};
            fact.RenderSpecialEffect = false;
            fact.SpecialSkill = 0;
        }
    }
    for (auto& blow : StateBlows) {
        if (blow.blow != StateBlowEnum::EMBLOW_NONE && blow.age <= 0.0f)
            blow.blow = StateBlowEnum::EMBLOW_NONE;
    }
}

// ---- save, map move and rebirth ----

engine::Task PlayerController::SaveData() {
    if (auto* container = items::InstanceContainer::instance.get();
        container && container->skillHotkey)
        container->skillHotkey->Save();
    // The work is spread over three frames, so callers must wait for the task before they use the
    // record.
    co_await engine::NextFrame{};
    std::shared_ptr<frontend::CharacterSelectDataSO> record;
    if (PlayerHandler* handler = PlayerHandler::Instance.get())
        record = handler->characterSelect;
    if (record) {
        record->m_charData = CharData;
        // The lists are copied, so items added or removed later do not change the saved list. The
        // entries are shared pointers, and each item is still the same object.
        record->m_charInventory =
            std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(CharData->InventoryItemsData);
    }
    co_await engine::NextFrame{};
    if (record)
        record->m_charEquipped =
            std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(CharData->EquippedItemsData);
}

void PlayerController::MoveToMap(std::int32_t mapId, engine::Vector3 position) {
    StartTask(MoveToMapTask(mapId, position));
}

engine::Task PlayerController::MoveToMapTask(std::int32_t mapId, engine::Vector3 position) {
    // The save has to end before the load, which replaces every scene.
    engine::WaitForTask saved(StartTask(SaveData()));
    co_await saved;
    PlayerHandler* handler = PlayerHandler::Instance.get();
    if (handler && handler->characterSelect) {
        // Written after the save, so the record names the destination and not the map being left.
        handler->characterSelect->m_lastMap = mapId;
        handler->characterSelect->m_position = position;
    }
    Maplist* maps = Maplist::instance.get();
    if (handler && maps) {
        if (const auto* map = maps->FindMapById(mapId))
            handler->currentMap = *map;
    }
    if (maps)
        maps->CharactorMoveToMap(mapId, 0, false, [] {
            if (IPlayerHudLink* hud = IPlayerHudLink::Instance.get())
                hud->SwitchOffAudioListener();
        });
}

void PlayerController::RebirthResponseMessage(std::uint16_t, std::uint16_t, std::uint16_t,
                                              engine::Vector3 position, const SNativeID& mapID) {
    // Only the place and the map are used; the three unnamed numbers are ignored.
    StartTask(RebirthTask(position, mapID));
}

// The map id is taken by value: the task goes on after the caller has returned, when a reference
// could dangle.
engine::Task PlayerController::RebirthTask(engine::Vector3 position, SNativeID mapID) {
    engine::WaitForTask saved(StartTask(SaveData()));
    co_await saved;
    PlayerHandler* handler = PlayerHandler::Instance.get();
    // The stored last map and the world's current map follow the map the rebirth loads.
    if (handler && handler->characterSelect) {
        handler->characterSelect->m_position = position;
        handler->characterSelect->m_lastMap = mapID.MainId;
    }
    Maplist* maps = Maplist::instance.get();
    if (handler && maps) {
        // The lookup without log lines is enough, because CharactorMoveToMap below reports an
        // unknown id.
        if (const auto* map = maps->FindMap(mapID.MainId))
            handler->currentMap = *map;
    }
    if (maps)
        maps->CharactorMoveToMap(mapID.MainId, 0, false, [] {
            if (IPlayerHudLink* hud = IPlayerHudLink::Instance.get())
                hud->SwitchOffAudioListener();
        });
}

}  // namespace world
