/*
 * Turns a press of the attack button into a strike, a walk towards the enemy or a refusal.
 * OnButtonPress checks the player and asks DoAttackAction, whose OK, MOVE or INVALID decides the
 * next action; MOVE sets toMove, and FixedUpdate then repeats the press until the enemy is in
 * reach or the attempt fails. The enemy and its type come from SetEnemy or from the end of an
 * aiming drag. Both routes depend on the clicker's hasTarget, and the controller's TargetInfo
 * carries the chosen target onward.
 */
#include "world/player/player_follow_to_attack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/circle_indicator.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "items/panels/gui_xml.h"
#include "models/assets/default_charset.h"
#include "ui/hud/i_hud_hub.h"
#include "world/actors/i_avatar.h"
#include "world/actors/i_crow_actor.h"
#include "world/player/drag_aim.h"
#include "world/player/enemy_target_checker.h"
#include "world/player/player_controller.h"
#include "world/player/player_enemy_clicker.h"
#include "world/registry/player_handler.h"
#include "world/registry/unit.h"
#include "world/registry/unit_crow.h"

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::AnimationMainTypeEnum;
using ZOR::Mobile::Enumerators::AttackCheckEnum;

// Without a tagged button nothing is wired. An EventTrigger is added only if the button has none
// yet.
void PlayerFollowToAttack::Awake() {
    engine::GameObject* buttonObject = engine::GameObject::FindWithTag("AttackButton");
    if (!buttonObject)
        return;
    basicAttackButton = engine::Ref<engine::Button>(buttonObject->GetComponent<engine::Button>());
    auto* trigger = buttonObject->GetComponent<engine::EventTrigger>();
    if (!trigger)
        trigger = buttonObject->AddComponent<engine::EventTrigger>();
    // The button outlives the body on a map change: the handlers hold the component weakly.
    const engine::Ref<PlayerFollowToAttack> self(this);
    // The stored handler copies self and op because it outlives this call; the outer lambda may
    // borrow by reference since it is used only here. Once the component is gone, get() gives null
    // and the event does nothing.
    const auto on = [&](engine::EventTriggerType type, void (PlayerFollowToAttack::*op)()) {
        trigger->AddListener(type, [self, op](engine::BaseEventData&) {
            if (PlayerFollowToAttack* follow = self.get())
                (follow->*op)();
        });
    };
    on(engine::EventTriggerType::PointerClick, &PlayerFollowToAttack::PressButton);
    on(engine::EventTriggerType::BeginDrag, &PlayerFollowToAttack::OnAtkDragTargetStart);
    on(engine::EventTriggerType::EndDrag, &PlayerFollowToAttack::OnAtkDragTargetEnd);
    on(engine::EventTriggerType::Drag, &PlayerFollowToAttack::OnAtkTargetDrag);
}

// Prefers the controller on the same body and falls back to the shared instance. The result can
// still be null, so callers check it.
PlayerController* PlayerFollowToAttack::Player() const {
    if (auto* own = GetComponent<PlayerController>())
        return own;
    return PlayerController::Instance.get();
}

PlayerEnemyClicker* PlayerFollowToAttack::Clicker() const {
    return GetComponent<PlayerEnemyClicker>();
}

// Starts with the key as the text, so a missing GuiXML or a key not listed here shows the key
// itself and not an empty message.
void PlayerFollowToAttack::Refuse(const char* textKey) {
    std::string text = textKey;
    if (auto* gui = items::GuiXML::instance.get()) {
        // The string_view makes the comparisons below test characters; comparing the raw pointers
        // would test addresses.
        const std::string_view key = textKey;
        if (key == "CHARACTERSTAGE_NO_TARGET_MOB")
            text = gui->CHARACTERSTAGE_NO_TARGET_MOB;
        else if (key == "CHARACTERSTAGE_ALREADY_TARGET")
            text = gui->CHARACTERSTAGE_ALREADY_TARGET;
        else if (key == "SKILL_NOTITEM_ARROW")
            text = gui->SKILL_NOTITEM_ARROW;
    }
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->MessageFeedback(text, "DISABLE");
}

// Clears the clicker's flag and the controller's target data but leaves enemy and crowType. The
// next press is therefore refused for lack of a target until a new selection sets the flag.
void PlayerFollowToAttack::DropTarget() {
    if (PlayerEnemyClicker* clicker = Clicker())
        clicker->hasTarget = false;
    if (PlayerController* player = Player())
        player->TargetInfo.Reset();
}

// Object and type belong together: DoAttackAction and GetNpcId use the type to decide which
// components to look for. A null object is accepted and makes the next attack drop the target.
void PlayerFollowToAttack::SetEnemy(CrowType type, engine::GameObject* object) {
    enemy = engine::Ref<engine::GameObject>(object);
    crowType = type;
}

// Stops the chase and also arms attackDisable, which uses up the next OnButtonPress: that press
// clears the flag, returns OK and starts no attack.
void PlayerFollowToAttack::DisableFollow() {
    toMove = false;
    attackDisable = true;
}

// 0xFFFF stands for no NPC. The id is clamped into 16 bits, so -3 becomes 0, and 70000 becomes
// 65535, the same value as no NPC.
std::uint16_t PlayerFollowToAttack::GetNpcId() const {
    engine::GameObject* object = enemy.get();
    if (crowType != CrowType::CROWNPC || !object)
        return 0xFFFF;
    const UnitCrow* crow = object->GetComponent<UnitCrow>();
    return crow ? static_cast<std::uint16_t>(std::clamp(crow->crowID, 0, 0xFFFF)) : 0xFFFF;
}

// Aiming is on when the key was never stored, and otherwise only for the value 1. FixedUpdate
// calls this repeatedly, so a changed setting takes effect without a restart.
void PlayerFollowToAttack::GetTargetingPrefs() {
    isTargetingEnabled =
        !engine::Preferences::HasKey("Targeting") || engine::Preferences::GetInt("Targeting") == 1;
    indicatorSensitivity = engine::Preferences::GetFloat("TargetSensitivity", 0.5f);
}

// Listeners are void methods without arguments, so this wrapper drops the result of OnButtonPress.
void PlayerFollowToAttack::PressButton() {
    OnButtonPress();
}

// Runs for the player's own presses and for each step of a chase. The guards go from cheap flags
// to the state of the player, and only then is the attack itself tried.
PlayerAttackSkillActionEnum PlayerFollowToAttack::OnButtonPress() {
    if (attackDisable) {
        toMove = false;
        attackDisable = false;
        return PlayerAttackSkillActionEnum::OK;
    }
    PlayerEnemyClicker* clicker = Clicker();
    if (!clicker || !clicker->hasTarget) {
        Refuse("CHARACTERSTAGE_NO_TARGET_MOB");
        return PlayerAttackSkillActionEnum::INVALID;
    }
    PlayerController* player = Player();
    if (!player || !player->IsValidBody())
        return PlayerAttackSkillActionEnum::INVALID;
    // Also returns OK, though no new strike begins; toMove is left as it was.
    if (player->IsAction(ActionEnums::GLAT_ATTACK) || !player->isAttackable) {
        Refuse("CHARACTERSTAGE_ALREADY_TARGET");
        return PlayerAttackSkillActionEnum::OK;
    }
    switch (DoAttackAction()) {
        case PlayerAttackSkillActionEnum::OK:
            toMove = false;
            // DoAttackAction has just turned the player idle, so the attack action begins from
            // there.
            player->TurnAction(ActionEnums::GLAT_ATTACK);
            return PlayerAttackSkillActionEnum::OK;
        case PlayerAttackSkillActionEnum::MOVE: {
            engine::GameObject* object = enemy.get();
            // Walks to where the enemy stands now. As each chase step comes back here, the
            // destination follows an enemy that moves.
            if (object && player->OnManualMovement(object->transform().position())) {
                toMove = true;
            } else {
                player->TurnAction(ActionEnums::GLAT_IDLE);
                toMove = false;
            }
            return PlayerAttackSkillActionEnum::MOVE;
        }
        case PlayerAttackSkillActionEnum::INVALID:
        default:
            toMove = false;
            player->TurnAction(ActionEnums::GLAT_IDLE);
            return PlayerAttackSkillActionEnum::INVALID;
    }
}

// Works in a fixed order: find the target, compute the reach, store the target, test the distance,
// then ask the rule engine. BEGIN_ATTACK comes last, so an attempt that only leads to walking does
// not reach it.
PlayerAttackSkillActionEnum PlayerFollowToAttack::DoAttackAction() {
    PlayerController* player = Player();
    engine::GameObject* object = enemy.get();
    if (!player)
        return PlayerAttackSkillActionEnum::INVALID;
    if (!object) {
        DropTarget();
        return PlayerAttackSkillActionEnum::INVALID;
    }
    // Stays 0 when the character set is not loaded, which only shortens the reach.
    float bodyRadius = 0;
    if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
        charset && charset->defaultCharset)
        bodyRadius = charset->defaultCharset->bodyRadius;

    float range = 0;
    std::int32_t id = 0;
    engine::Vector3 position{};
    bool valid = false;
    if (crowType == CrowType::CROWMOB) {
        const UnitCrow* crow = object->GetComponent<UnitCrow>();
        ICrowActor* actor = object->GetComponent<ICrowActor>();
        if (crow && actor && actor->IsValidBody()) {
            // Adds both body radii and the attack range, then cuts the fraction. Radii of 1.5 and
            // 2 with a range of 3 give 6.5, so 6, and the distance test below then accepts up to
            // 8.
            range = std::trunc(bodyRadius + static_cast<float>(actor->GetBodyRadius()) +
                               static_cast<float>(player->SumAttackRange));
            id = crow->crowID;
            position = actor->GetPosition();
            valid = true;
        }
    } else if (crowType == CrowType::CROWPC) {
        const Unit* unit = object->GetComponent<Unit>();
        IAvatar* avatar = object->GetComponent<IAvatar>();
        PlayerHandler* handler = PlayerHandler::Instance.get();
        // Players can be attacked only on a map marked pkZone; without a handler or a current map
        // this is false and the target is dropped.
        const bool pk = handler && handler->currentMap && handler->currentMap->pkZone;
        // Other players count their action alone.
        if (unit && avatar && pk &&
            static_cast<int>(avatar->GetAction()) < static_cast<int>(ActionEnums::GLAT_FALLING)) {
            range = std::trunc(bodyRadius + static_cast<float>(avatar->GetBodyRadius()) +
                               static_cast<float>(player->SumAttackRange));
            id = unit->unitID;
            position = avatar->GetPosition();
            valid = true;
        }
    }
    // Also reached for an NPC, since neither branch above handles that type.
    if (!valid) {
        DropTarget();
        return PlayerAttackSkillActionEnum::INVALID;
    }
    player->SetTargetInfo(crowType, position, id);
    // The extra range is cut separately before it is added: 6 plus 12.7 gives 18, and a limit of
    // 20 after the margin.
    if (player->ISLONGRANGE_ARMS())
        range += std::trunc(player->SumTargetRange);
    // The comparison is strict, so a target exactly at the limit can be struck.
    if (engine::Vector3::Distance(player->GetPosition(), object->transform().position()) >
        range + 2.0f)
        return PlayerAttackSkillActionEnum::MOVE;

    const auto animation =
        player->GetAnimation(AnimationMainTypeEnum::AN_ATTACK, player->AniSubType);
    if (!animation) {
        player->TargetInfo.Reset();
        return PlayerAttackSkillActionEnum::INVALID;
    }
    // The clamp comes before the narrowing cast; without it, a count of -1 would turn into 65535
    // strikes.
    const auto strikes = static_cast<std::uint16_t>(std::clamp(animation->AnimDivNum, 0, 0xFFFF));
    switch (player->BEGIN_ATTACK(strikes)) {
        case AttackCheckEnum::EMBEGINA_OK:
        case AttackCheckEnum::EMBEGINA_SP:
            // Idle comes first; OnButtonPress switches to GLAT_ATTACK once it receives this OK.
            player->TurnAction(ActionEnums::GLAT_IDLE);
            return PlayerAttackSkillActionEnum::OK;
        // Having no arrows is the player's lack and not the target's, so the message is shown and
        // TargetInfo is kept, unlike in the default case.
        case AttackCheckEnum::EMBEGINA_ARROW:
            Refuse("SKILL_NOTITEM_ARROW");
            return PlayerAttackSkillActionEnum::INVALID;
        default:
            player->TargetInfo.Reset();
            return PlayerAttackSkillActionEnum::INVALID;
    }
}

// Returns before touching toMove when the body is not valid, so a chase pauses and resumes later.
// The indicator is moved on each step to stay under a walking player.
void PlayerFollowToAttack::FixedUpdate() {
    PlayerController* player = Player();
    if (!player || !player->IsValidBody())
        return;
    if (toMove)
        OnButtonPress();
    if (engine::GameObject* indicator = attackIndicator.get())
        indicator->transform().SetPosition(player->GetPosition());
    GetTargetingPrefs();
}

// ---- drag aiming ----

bool PlayerFollowToAttack::AimingTouch(engine::Vector2& position) const {
    // The namespace picks the free function. Unqualified, the name would resolve to this
    // one-argument member and the call would not compile.
    return world::AimingTouch(joystickActive, position);
}

void PlayerFollowToAttack::OnAtkDragTargetStart() {
    engine::Vector2 touch;
    if (!isTargetingEnabled || !AimingTouch(touch) || !attackIndicatorTemplate)
        return;
    if (!joystickActive)
        targetingPressedFirst = true;
    // A leftover indicator is destroyed first, so that the Ref does not lose track of one still in
    // the scene.
    if (engine::GameObject* old = attackIndicator.get())
        engine::Object::Destroy(old);
    PlayerController* player = Player();
    const engine::Vector3 at = player ? player->GetPosition() : transform().position();
    float radius = 60;
    attackIndicator = engine::Ref<engine::GameObject>(
        CreateAimIndicator(*attackIndicatorTemplate, at, transform().parent(), radius));
    maxDragDistance = radius;
    // A z of 0 here and in OnAtkTargetDrag keeps the drag vector flat on the screen.
    initialClickPosition = {touch.x, touch.y, 0};
}

void PlayerFollowToAttack::OnAtkTargetDrag() {
    engine::Vector2 touch;
    engine::GameObject* indicator = attackIndicator.get();
    if (!isTargetingEnabled || !AimingTouch(touch) || !indicator)
        return;
    // Measured from the start of the drag, not from the last event: from (100, 200) to (130, 240)
    // the result is (30, 40, 0).
    const engine::Vector3 delta = engine::Vector3{touch.x, touch.y, 0} - initialClickPosition;
    PlayerController* player = Player();
    const engine::Vector3 origin = player ? player->GetPosition() : transform().position();
    DragAimPoint(origin, delta, indicatorSensitivity, maxDragDistance, indicator);
}

void PlayerFollowToAttack::OnAtkDragTargetEnd() {
    engine::Vector2 touch;
    engine::GameObject* indicator = attackIndicator.get();
    if (!isTargetingEnabled || !AimingTouch(touch) || !indicator)
        return;
    // Releasing over no enemy attacks nothing but still removes the indicator below.
    if (EnemyTargetChecker* checker = AimChecker(*indicator)) {
        if (engine::GameObject* chosen = checker->enemyTarget.get()) {
            crowType = CrowType::CROWMOB;
            // The flag and the enemy must both be set before OnButtonPress, which refuses without
            // the flag and would otherwise act on the earlier enemy.
            if (PlayerEnemyClicker* clicker = Clicker())
                clicker->hasTarget = true;
            if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get())
                charset->OnUnitPointer(&chosen->transform());
            enemy = engine::Ref<engine::GameObject>(chosen);
            OnButtonPress();
            checker->OffTargetThis(*chosen);
        }
        checker->isEnemyWithinCollider = false;
    }
    targetingPressedFirst = false;
    engine::Object::Destroy(indicator);
    attackIndicator.reset();
}

}  // namespace world
