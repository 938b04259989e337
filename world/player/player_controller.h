/*
 * Joins the rule engine, held by inheritance, to several narrow interfaces, so that skills, items,
 * chat and combat code all reach one object with one set of stats. The current action is a single
 * value in Action, while conditions that can overlap are bits in ActState. Target data is shared
 * state: PlayerFollowToAttack writes TargetInfo through SetTargetInfo before it asks the inherited
 * BEGIN_ATTACK, and casting edits ActiveSkill, TargetInfo and skillTargets_ through references.
 * Many inline methods only adapt an interface signature to the real method, and their casts and
 * qualified calls decide which overload runs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "items/containers/i_local_player_items.h"
#include "items/containers/inventory_object.h"
#include "models/constants/game_define.h"
#include "models/definitions/item_object.h"
#include "models/definitions/skill_object.h"
#include "models/enums/actor_enums.h"
#include "models/rules/char_logic.h"
#include "models/shared/target_info.h"
#include "protocol/messages/responses/broadcast_responses.h"
#include "ui/chat/i_gesture_player.h"
#include "world/actors/i_local_player.h"
#include "world/player/player_links.h"
#include "world/skills/i_skill_caster.h"
#include "world/skills/skill_target_list.h"

namespace engine {
// Forward declarations are enough here because the header names these types only inside a Ref and
// a raw pointer. A source file that calls into them has to include their full headers.
class Joystick;
class NavMeshAgent;
}  // namespace engine

namespace world {

// The own character: the client's copy of the character rule engine, the action state
// machine, joystick and path movement, the waiting phase, the position reports, and the
// attacks, skills, gestures, potions, toggles, map moves and rebirth that the server confirms.
class PlayerController : public engine::Component,
                         public ZOR::Mobile::GameModels::CharLogic,
                         public ILocalPlayer,
                         public items::ILocalPlayerItems,
                         public ui::IGesturePlayer,
                         public ISkillCaster {
public:
    using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
    using CrowType = ZOR::Mobile::Enumerators::CrowType;
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using GameDefine = ZOR::Mobile::Constants::GameDefine;

    // ActStateEnums bits.
    static constexpr std::int32_t EM_ACT_RUN = 1;
    // Each of these constants is a separate power of two, so several can be held in one integer. A
    // new one must take an unused bit, or setting it would also switch on another state.
    static constexpr std::int32_t EM_ACT_CONTINUEMOVE = 2;
    static constexpr std::int32_t EM_ACT_PEACEMODE = 4;
    static constexpr std::int32_t EM_GETVA_AFTER = 16;
    static constexpr std::int32_t EM_ACT_WAITING = 32;
    static constexpr std::int32_t EM_ACT_DIE = 64;
    static constexpr std::int32_t EM_REQ_GATEOUT = 256;
    static constexpr std::int32_t EM_REQ_LOGOUT = 512;
    static constexpr std::int32_t EM_REQ_VISIBLENONE = 4096;
    static constexpr std::int32_t EM_REQ_VISIBLEOFF = 8192;
    static constexpr std::int32_t EM_ACT_CONFT_WIN = 65536;
    static constexpr std::int32_t EM_ACT_PK_MODE = 1048576;
    static constexpr std::int32_t EM_ACT_VEHICLE_BOOSTER = 16777216;

    // Lets code without a direct link find the own player; PlayerFollowToAttack falls back to it
    // when its own body carries no controller. Read it through get() and check for null.
    static inline engine::Ref<PlayerController> Instance;

    engine::Ref<engine::Animator> Animator;
    std::string AnimTriggerName;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Transform> _camPivot;
    // Sixteen bits wide although SetId and GetId carry 32, so an id above 65535 does not fit.
    std::uint16_t Id = 0;
    // Holds exactly one action at a time. PlayerFollowToAttack refuses a new attack while this is
    // GLAT_ATTACK.
    ActionEnums Action = ActionEnums::GLAT_IDLE;
    // A bit mask. With EM_ACT_PEACEMODE and EM_ACT_WAITING set it is 4 + 32 = 36; ReSetSTATE(32)
    // then leaves 4, and the peace mode survives the end of the wait.
    std::int32_t ActState = 0;
    std::uint8_t WaitCount = 0;
    SNativeID ActiveSkill;
    // Target of the attack being prepared. DoAttackAction fills it before the distance test, so it
    // is current even while the player is still walking up, and resets it when the target turns
    // out to be unusable.
    ZOR::Mobile::GameModels::TargetInfo TargetInfo;
    // TargetInfoIDs, TargetNum and vTargetPosition: what target selection fills and the skill
    // request sends.
    SkillTargetList skillTargets_;
    engine::Vector3 agentTargetPosition{};
    // Read by the skill effects; nothing sets it.
    float fAttackSpeed = 0;
    float _attackTimer = 0;
    float _idleTime = 0;
    std::uint16_t _animationSubSelect = 0;
    std::uint16_t _animationSubCount = 0;
    std::uint16_t _animationSubGesture = 0;
    static constexpr float positionUpdateInterval = 0.1f;
    float timeSinceLastPositionUpdate = 0;
    bool IsJoyStick = true;
    // While false, the attack button answers as if an attack were already running and starts
    // nothing.
    bool isAttackable = true;
    // Sized to MaxStorageChannel at construction, but each entry begins as a null pointer. An
    // index inside the vector is therefore no proof that a container exists there.
    std::vector<std::shared_ptr<items::InventoryObject>> storageChannels_ =
        std::vector<std::shared_ptr<items::InventoryObject>>(GameDefine::MaxStorageChannel);

    // Where the requests go; the game connection unless a test puts a recorder here.
    IRequestSink* requests = &IRequestSink::Connection();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The rule engine's suppliers.
    const ZOR::Mobile::GameModels::DefaultCharSet& GameLogicConst() const override;
    const IItem* GetItemData(SimpleSlotEnum slot) const override;
    const ZOR::Mobile::GameEntitiesDTM::ItemObject* GetItemData(const SNativeID& id) const override;
    const ZOR::Mobile::GameModels::SkillBase* GetSkillData(const SNativeID& id) const override;
    const ZOR::Mobile::GameEntitiesDTM::SkillObject* GetSkillObject(const SNativeID& id) const;

    // IActor.
    std::int32_t GetId() const override { return Id; }
    // Describes the own body and is fixed. The type of the current target is a separate question,
    // answered by crowType.
    CrowType GetCrow() const override { return CrowType::CROWPC; }
    std::uint16_t GetBodyRadius() const override;
    // PlayerFollowToAttack measures attack reach from this point and keeps the aim indicator on
    // it.
    engine::Vector3 GetPosition() const override;
    bool ReceiveSkillFact(const SNativeID& skillID, std::uint16_t level, std::uint16_t select,
                          CrowType casterCrow, std::uint32_t casterID, float age) override;

    // ILocalPlayer.
    void FrameMove(float elapsed) override;
    void SetPosition(engine::Vector3 position) override;
    void InitializeData(std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> record) override;
    void SetId(std::int32_t id) override;
    void DoActWait() override;
    ActionEnums GetAction() const override { return Action; }
    // An accepted basic attack comes through here twice: DoAttackAction first asks for GLAT_IDLE,
    // then OnButtonPress asks for GLAT_ATTACK.
    void TurnAction(ActionEnums toAction) override;
    void UpdateGauges(const PAData& hp, const PAData& mp, const PAData& sp) override;
    void MoveToMap(std::int32_t mapId, engine::Vector3 position) override;
    void RebirthResponseMessage(std::uint16_t hp, std::uint16_t mp, std::uint16_t sp,
                                engine::Vector3 position, const SNativeID& mapID) override;

    // Queries.
    bool IsAction(ActionEnums action) const { return Action == action; }
    // True when at least one of the given bits is set, not only when all are. With ActState 4,
    // IsState(4 | 32) is true; to demand both, ask twice.
    bool IsState(std::int32_t bits) const { return (ActState & bits) != 0; }
    // The enum overloads cast to the integer and share the same mask, so the enum values and the
    // EM_ constants have to agree.
    bool IsState(ZOR::Mobile::Enumerators::ActStateEnums bits) const override {
        return IsState(static_cast<std::int32_t>(bits));
    }
    void SetState(std::int32_t bits) { ActState |= bits; }
    void SetState(ZOR::Mobile::Enumerators::ActStateEnums bits) override {
        SetState(static_cast<std::int32_t>(bits));
    }
    // Clears just the given bits; a bit that was not set stays clear, so repeated calls do no
    // harm.
    void ReSetSTATE(std::int32_t bits) { ActState &= ~bits; }
    bool IsDie() const override;
    // Gates the attack button and the whole fixed step of PlayerFollowToAttack: while it is false,
    // no chase advances and no attack begins.
    bool IsValidBody() const override;
    engine::Vector3 GetForward() const override;
    ZOR::Mobile::GameModels::CharLogic& GetCharLogic() override { return *this; }
    float GetMoveVelocity() const;
    void SetMovementSpeed(float speed);
    bool HasWeapon() const;

    // Movement.
    bool OnManualMovement(engine::Vector3 point) override;
    void MovePlayerWithJoystick(float elapsed);
    void MovePlayerManually();
    void ToDie();
    void SendMessagePosition(engine::Vector3 point) override;
    void OnUpdateCameraMethods(bool fixedStep);

    // Actions.
    void StartAttackProcess();
    void StartSkillProcess();
    bool RequireGesture(std::uint16_t emote, bool isCommand) override;
    bool RequireInventoryDrug(const items::InventorySlot& slot);
    // The cast to const selects the overload above. Without it the call would match this method
    // again and recurse without end.
    bool RequireInventoryDrug(items::InventorySlot& slot) override {
        return RequireInventoryDrug(static_cast<const items::InventorySlot&>(slot));
    }
    // One container per locker tab.
    std::vector<std::shared_ptr<items::InventoryObject>>& storageChannels() override {
        return storageChannels_;
    }
    void ToggleRun() override;
    void TogglePeaceMode() override;
    // The overload that DoAttackAction calls, with the position before the id. The ISkillCaster
    // overload has the two the other way round.
    void SetTargetInfo(CrowType crowType, engine::Vector3 position, std::int32_t id);

    // ISkillCaster: what casting reads and writes of the own player.
    ZOR::Mobile::GameModels::CharLogic& Logic() override { return *this; }
    const ZOR::Mobile::GameModels::CharLogic& Logic() const override { return *this; }
    bool HasStatistics() const override;
    void SetIsJoyStick(bool value) override { IsJoyStick = value; }
    // Returns a reference, so casting can change the chosen skill in place; GetActiveSkill returns
    // a copy for those who only read it.
    SNativeID& SkillToCast() override { return ActiveSkill; }
    ZOR::Mobile::GameModels::TargetInfo& GetTargetInfo() override { return TargetInfo; }
    // Swaps the last two arguments and widens the id to 32 bits, so both overloads end in the same
    // code.
    void SetTargetInfo(CrowType crow, std::uint16_t id, engine::Vector3 position) override {
        SetTargetInfo(crow, position, static_cast<std::int32_t>(id));
    }
    // Gives casting the live list, which it fills in place; a copy here would lose the selected
    // targets.
    SkillTargetList& SkillTargets() override { return skillTargets_; }
    engine::GameObject* enemy() const override;
    CrowType crowType() const override;
    bool IsEnemyDead() const override;
    bool hasTarget() const override;
    void SetHasTarget(bool value) override;
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse*
            message);
    // Passes on the address of the caller's message, so the pointer overload does not receive null
    // by this route.
    void ProcessPlayerSkillHoldBroadcastResponseMessage(
        const ZOR::Mobile::Server::Shared::Models::Responses::PlayerSkillHoldBroadcastResponse&
            message) override {
        ProcessPlayerSkillHoldBroadcastResponseMessage(&message);
    }
    // What the combat handlers and projectiles ask.
    std::shared_ptr<ZOR::Mobile::GameModels::DTM::CharData> GetCharData() const override {
        return CharData;
    }
    // The CharLogic qualifier runs the rule engine's own code. An unqualified call would be
    // dispatched back to this override and recurse; STATSUP below needs it for the same reason.
    void LEVELUP(bool isInitNowExp) override { CharLogic::LEVELUP(isInitNowExp); }
    void STATSUP(const ZOR::Mobile::GameModels::CharStats& stats) override {
        CharLogic::STATSUP(stats);
    }
    engine::GameObject* AttackEnemy() const override;
    SNativeID GetActiveSkill() const override { return ActiveSkill; }
    void UpdateSkillEffect();
    engine::Task SaveData();
    engine::Task MoveToMapTask(std::int32_t mapId, engine::Vector3 position);
    // Takes the map id by value where RebirthResponseMessage takes a reference, so the task does
    // not depend on the caller's object staying alive.
    engine::Task RebirthTask(engine::Vector3 position, SNativeID mapID);
    // Runs the completion once the animator has left and re-entered the end state, or once the
    // clip's length plus a second has passed without that.
    engine::Task CheckAnimationCompleted(std::string trigger, std::function<void()> completion,
                                         std::string endName);

    // Animator parameters.
    void AnimationSetBool(const std::string& name, bool value);
    void SetPeaceModeAnimation();
    void CheckAnimationSub();

    // Extra slack on the watcher beyond the clip's length.
    static constexpr float AnimationGraceSeconds = 1.0f;

private:
    const IAnimationStrings::Names& Names() const;
    std::string Prefix() const;
    // These three names are put together anew on each call from Prefix and Names, so they follow a
    // change in either one. Storing the result would freeze it.
    std::string RunWithWeapon() const { return Prefix() + Names().runningWithWeapon; }
    std::string WalkWithWeapon() const { return Prefix() + Names().walkingWithWeapon; }
    std::string IdleWithWeapon() const { return Prefix() + Names().idleWithWeapon; }
    std::string EndStateName() const;
    void ClearMovementBooleans();
    void SetAnimatorFloat(const char* name, float value);
    void UpdateAnimation(float elapsed);
    void CheckPathMovement();
    void FaceAtOnce(engine::Vector3 direction);
    void SetTransRotation(engine::Vector3 point);
    void UpdateRotation();
    // Slerps toward a pure yaw along the direction by frame time x 100.
    void TurnToward(engine::Vector3 direction);
    void RotatePlayer(engine::Vector3 direction);
    void ClearAgentPath();
    void TakeAgent();
    void SetAgentRadius(float radius);
    void EnableAgent();
    void PlaceOnMesh(float radius);
    void StanceButton();
    bool PeaceZone() const;
    void Send(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message);
    void AnimatorChecker();
    void SwitchOffListener();

    // Null until a method assigns it, so code that may run before then has to check it.
    engine::NavMeshAgent* agent_ = nullptr;
    bool animatorMissingLogged_ = false;
    bool controllerMissingLogged_ = false;
    std::uint64_t turnNumToken_ = 0;
};

// Puts the own character's components on its body: the controller, the tap selection and the
// attack following. Returns the controller.
ILocalPlayer* AddLocalPlayer(engine::GameObject& body);

}  // namespace world
