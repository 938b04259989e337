/*
 * Tests how the real own character turns actions, toggles and elapsed time into server requests
 * and HUD calls. Requests land in the fixture's sink as readable strings, so order and arguments
 * are compared in one go. The action tests call TurnAction on the controller directly, while the
 * attack tests press the button on PlayerFollowToAttack, which drives the same controller and
 * repeats the attack as the stepper advances the simulated time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/containers/i_local_player_items.h"
#include "items/containers/inventory_data.h"
#include "tests/client/doubles/recording_trade_manager.h"
#include "tests/client/world/player/player_fixture.h"
#include "ui/chat/i_gesture_player.h"
#include "ui/hud/player_statistics.h"

namespace {

using ActionEnums = ZOR::Mobile::Enumerators::ActionEnums;
using CrowType = ZOR::Mobile::Enumerators::CrowType;
using PC = world::PlayerController;
using Strings = std::vector<std::string>;

class PlayerActions : public fixtures::Player {};

// The waiting phase is counted in steps. Ten steps send nothing, DoActWait starts the count anew,
// ten more still send nothing, and the step after them sends the spawn and ready requests and ends
// the phase.
TEST_F(PlayerActions, CreatingTheOwnUnitBuildsTheControllerAndItAsksToBePlacedOnThe11thStep) {
    record->m_charClass = ZOR::Mobile::Enumerators::CharacterClassEnum::BrawlerMale;
    record->m_unitId = 1;
    record->m_charData = Record();
    auto* trade = services->AddComponent<doubles::RecordingTradeManager>();
    items::ITradeManager::Instance.Set(trade);
    handler->CreateMyUnit();
    world::Unit* unit = handler->GetPlayer(1);
    ASSERT_NE(unit, nullptr);
    auto* own = unit->GetComponent<PC>();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(unit->GetComponent<world::PlayerFollowToAttack>(), nullptr);
    EXPECT_NE(unit->GetComponent<ui::PlayerStatistics>(), nullptr);
    EXPECT_EQ(own->Id, 1);
    // The item containers reach the same controller.
    EXPECT_EQ(items::ILocalPlayerItems::Instance.get(), own);
    EXPECT_EQ(ui::IGesturePlayer::Instance.get(), own);
    EXPECT_EQ(&items::ILocalPlayerItems::Instance.get()->GetCharLogic(), own);
    // The own inventory component is the controller's item side.
    EXPECT_EQ(world::IPlayerItemLink::Instance.get(), unit->GetComponent<items::InventoryData>());
    EXPECT_EQ(own->storageChannels().size(),
              std::size_t{ZOR::Mobile::Constants::GameDefine::MaxStorageChannel});
    // The unit was built by the handler and not by MakePlayer, so the recorder has to be attached
    // here, before the first step.
    own->requests = &sink;
    EXPECT_TRUE(own->IsState(PC::EM_ACT_WAITING));
    EXPECT_FALSE(own->IsValidBody());

    stepper.StepFrames(10);
    EXPECT_TRUE(sink.sent.empty());
    // Another wait restarts the count.
    own->DoActWait();
    stepper.StepFrames(10);
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_TRUE(trade->frames.empty());  // no trade countdown while waiting
    stepper.Step();
    EXPECT_EQ(sink.sent, (Strings{"SpawnPlayerRequest", "RequiredReadyRequest"}));
    EXPECT_FALSE(own->IsState(PC::EM_ACT_WAITING));
    EXPECT_TRUE(own->IsValidBody());
    stepper.StepFrames(20);
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_FALSE(trade->frames.empty());
    items::ITradeManager::Instance.Reset();
}

// One transition: the action set beforehand, the one asked for, the requests expected in order and
// the action that must result. The last differs from the one asked for when the change is refused,
// as for a dead character told to fall.
struct TurnCase {
    const char* name;
    ActionEnums from;
    ActionEnums to;
    Strings sent;
    ActionEnums after;
};

TEST_F(PlayerActions, ActionChangesSendTheirCancelsAndStarts) {
    // Leaving an attack sends its cancel for idle, move, talk and a new attack, but not for
    // falling, dying or the duel end. Leaving a skill sends one for move, shock and attack, but
    // not for idle. In "PlayerAttackRequest 1 7" the 1 is the combo index and the 7 the target's
    // id set in the loop below.
    const std::vector<TurnCase> cases = {
        {"attack to idle",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_IDLE,
         {"PlayerAttackCancelRequest"},
         ActionEnums::GLAT_IDLE},
        {"attack to move",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_MOVE,
         {"PlayerAttackCancelRequest"},
         ActionEnums::GLAT_MOVE},
        {"attack to talk",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_TALK,
         {"PlayerAttackCancelRequest"},
         ActionEnums::GLAT_TALK},
        {"attack again",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_ATTACK,
         {"PlayerAttackCancelRequest", "PlayerAttackRequest 1 7"},
         ActionEnums::GLAT_ATTACK},
        {"attack to falling",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_FALLING,
         {},
         ActionEnums::GLAT_FALLING},
        {"attack to die",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_DIE,
         {},
         ActionEnums::GLAT_DIE},
        {"attack to duel end",
         ActionEnums::GLAT_ATTACK,
         ActionEnums::GLAT_CONFT_END,
         {},
         ActionEnums::GLAT_CONFT_END},
        {"skill to move",
         ActionEnums::GLAT_SKILL,
         ActionEnums::GLAT_MOVE,
         {"PlayerSkillCancelRequest"},
         ActionEnums::GLAT_MOVE},
        {"skill to shock",
         ActionEnums::GLAT_SKILL,
         ActionEnums::GLAT_SHOCK,
         {"PlayerSkillCancelRequest"},
         ActionEnums::GLAT_SHOCK},
        {"skill to attack",
         ActionEnums::GLAT_SKILL,
         ActionEnums::GLAT_ATTACK,
         {"PlayerSkillCancelRequest", "PlayerAttackRequest 1 7"},
         ActionEnums::GLAT_ATTACK},
        {"skill to idle",
         ActionEnums::GLAT_SKILL,
         ActionEnums::GLAT_IDLE,
         {},
         ActionEnums::GLAT_IDLE},
        {"idle to attack",
         ActionEnums::GLAT_IDLE,
         ActionEnums::GLAT_ATTACK,
         {"PlayerAttackRequest 1 7"},
         ActionEnums::GLAT_ATTACK},
        {"idle to talk",
         ActionEnums::GLAT_IDLE,
         ActionEnums::GLAT_TALK,
         {},
         ActionEnums::GLAT_TALK},
        {"falling again",
         ActionEnums::GLAT_FALLING,
         ActionEnums::GLAT_FALLING,
         {},
         ActionEnums::GLAT_FALLING},
        {"dead to falling",
         ActionEnums::GLAT_DIE,
         ActionEnums::GLAT_FALLING,
         {},
         ActionEnums::GLAT_DIE},
        {"dead to die", ActionEnums::GLAT_DIE, ActionEnums::GLAT_DIE, {}, ActionEnums::GLAT_DIE},
        {"dead to idle", ActionEnums::GLAT_DIE, ActionEnums::GLAT_IDLE, {}, ActionEnums::GLAT_IDLE},
    };
    MakePlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Peace mode would put an extra act-state request before an attack, and the waiting phase
        // holds requests back, so both are cleared for each case.
        player->ReSetSTATE(PC::EM_ACT_PEACEMODE | PC::EM_ACT_WAITING);
        player->TargetInfo = {CrowType::CROWMOB, 7};
        // Zero makes the next attack the first of the combo, hence the 1 in the expected requests.
        player->_animationSubCount = 0;
        // Filled on purpose, so that the clearing checked after a skill case can be seen.
        player->skillTargets_.TargetNum = 3;
        player->ActiveSkillID = {1, 2};
        // Written directly and not through TurnAction, so that entering the start action sends
        // nothing itself.
        player->Action = c.from;
        sink.Clear();
        player->TurnAction(c.to);
        EXPECT_EQ(sink.Actions(), c.sent);
        EXPECT_EQ(player->Action, c.after);
        // The cast's targets and skill id are dropped in each skill case, also for idle, where no
        // cancel is sent.
        if (c.from == ActionEnums::GLAT_SKILL) {
            EXPECT_EQ(player->skillTargets_.TargetNum, 0);
            EXPECT_FALSE(player->ActiveSkillID.IsValidNativeID());
        }
        // One player serves the whole table, so timers and tasks begun by a case are stopped
        // before the next one.
        player->CancelInvoke();
        player->StopAllTasks();
    }
}

TEST_F(PlayerActions, LeavingTheDuelEndClearsTheWinAndFallingDiesThreeSecondsLater) {
    MakePlayer();
    player->Action = ActionEnums::GLAT_CONFT_END;
    player->SetState(PC::EM_ACT_CONFT_WIN);
    player->TurnAction(ActionEnums::GLAT_IDLE);
    EXPECT_FALSE(player->IsState(PC::EM_ACT_CONFT_WIN));

    player->TurnAction(ActionEnums::GLAT_FALLING);
    // Health is gone at once, while the action changes to GLAT_DIE only after three seconds: still
    // falling at 2.9 s, dead at 3.1 s.
    EXPECT_EQ(player->GETHP(), 0);
    EXPECT_FALSE(player->IsValidBody());
    stepper.StepSeconds(2.9);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_FALLING);
    stepper.StepSeconds(0.2);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_DIE);
    EXPECT_TRUE(player->IsDie());
    player->SetState(PC::EM_ACT_DIE);  // the death dialog asked for a rebirth
    // IsDie is false here although the action reached GLAT_DIE: the EM_ACT_DIE flag overrides it.
    EXPECT_FALSE(player->IsDie());
}

TEST_F(PlayerActions, ToggleRequestsCarryTheNewStateAndPeaceModeOnAVehicleStaysOn) {
    MakePlayer();
    player->ToggleRun();
    player->TogglePeaceMode();
    player->TogglePeaceMode();
    player->IsVehicle = true;
    player->TogglePeaceMode();  // on
    player->TogglePeaceMode();  // stays on
    // After the run toggle, the two peace toggles on foot give 0 and then 4, since the character
    // starts in peace mode. On the vehicle both give 4, because the mode can be switched on there
    // but not off.
    EXPECT_EQ(sink.Actions(), (Strings{"PlayerMoveStateRequest 4", "PlayerActStateRequest 0",
                                       "PlayerActStateRequest 4", "PlayerActStateRequest 4",
                                       "PlayerActStateRequest 4"}));
    // Nothing while waiting.
    sink.Clear();
    player->DoActWait();
    player->ToggleRun();
    player->TogglePeaceMode();
    EXPECT_TRUE(sink.sent.empty());
}

TEST_F(PlayerActions, IdleForMoreThanTwentySecondsOutsideAPeaceZoneTurnsPeaceModeOn) {
    MakePlayer();
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    // The first step brings the listener call, which is cleared below so that only the idle
    // timer's call is counted.
    stepper.Step();
    EXPECT_EQ(hudLink->calls, (Strings{"ListenerOff"}));  // the character's own listener
    hudLink->calls.clear();
    stepper.StepSeconds(19.8);
    EXPECT_TRUE(hudLink->calls.empty());
    stepper.StepSeconds(0.3);
    EXPECT_EQ(hudLink->calls, (Strings{"OnAttackIdle"}));
    EXPECT_TRUE(player->IsState(PC::EM_ACT_PEACEMODE));
    EXPECT_EQ(sink.Actions(), (Strings{"PlayerActStateRequest 5"}));

    // Not on a peace-zone map.
    handler->currentMap->peaceZone = true;
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    stepper.StepSeconds(25);
    // Still the one call from above: 25 s of idling on a peace-zone map add none.
    EXPECT_EQ(hudLink->calls.size(), 1u);
}

// Attacks: the combo index and the automatic repetition while the target stays in range.
class PlayerAttacks : public fixtures::Player {
protected:
    // Prepares a combo of the given length and an enemy with id 5 at two units' distance, already
    // selected. The combo length is the number of AN_ATTACK entries in the constants, so the
    // entries already there are cleared first. Peace mode stays on; a test that does not want its
    // request turns it off itself.
    void SetUpAttack(int comboCount) {
        MakePlayer();
        using ZOR::Mobile::Enumerators::AnimationMainTypeEnum;
        using ZOR::Mobile::Enumerators::AnimationSubTypeEnum;
        player->CharConst.Animations.clear();
        for (int i = 0; i < comboCount; ++i) {
            ZOR::Mobile::GameModels::AnimationInfo info;
            info.MainType = AnimationMainTypeEnum::AN_ATTACK;
            info.SubType = AnimationSubTypeEnum::AN_SUB_NONE;
            info.AnimDivNum = 1;
            player->CharConst.Animations.push_back(info);
        }
        crow = AddCrow(5, {2, 0, 0});
        follow->SetEnemy(CrowType::CROWMOB, &crow->gameObject());
        clicker->hasTarget = true;
    }
    doubles::RecordingCrow* crow = nullptr;
};

TEST_F(PlayerAttacks, ThePeaceModeIsLeftFirstAndTheComboRunsOneToCountThenRepeats) {
    SetUpAttack(3);
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_FALSE(player->isAttackable);
    EXPECT_EQ(hudLink->calls, (Strings{"OnAttackIdle"}));
    EXPECT_EQ(sink.Actions(), (Strings{"PlayerActStateRequest 1", "PlayerAttackRequest 1 5"}));
    EXPECT_EQ(player->AnimTriggerName, "AttackNoWeapon1");

    // A press while the attack plays is refused with the feedback line.
    EXPECT_EQ(follow->OnButtonPress(), world::PlayerAttackSkillActionEnum::OK);
    ASSERT_EQ(hud->feedback.size(), 1u);
    EXPECT_EQ(hud->feedback[0].substr(hud->feedback[0].find('|')), "|DISABLE");

    // Without an animator the watcher completes a second after the start, and the attack
    // button logic attacks again.
    sink.Clear();
    stepper.StepSeconds(3.05);
    std::vector<std::uint16_t> combo;
    for (const auto& a : sink.attacks)
        combo.push_back(a.AnimSelect);
    // Attacks end about 1, 2 and 3 s in, and each end starts the next one. The first used index 1,
    // so 2 and 3 follow and the index wraps from 3 back to 1.
    EXPECT_EQ(combo, (std::vector<std::uint16_t>{2, 3, 1}));
    EXPECT_EQ(sink.Actions(), (Strings{"PlayerAttackCancelRequest", "PlayerAttackRequest 2 5",
                                       "PlayerAttackCancelRequest", "PlayerAttackRequest 3 5",
                                       "PlayerAttackCancelRequest", "PlayerAttackRequest 1 5"}));
}

TEST_F(PlayerAttacks, TheRepetitionStopsWhenTheTargetLeavesAndAComboOfOneStaysAtOne) {
    SetUpAttack(1);
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    follow->OnButtonPress();
    stepper.StepSeconds(1.05);
    ASSERT_EQ(sink.attacks.size(), 2u);
    EXPECT_EQ(sink.attacks[1].AnimSelect, 1);
    // The second attack is still playing when the target goes. It runs out without a third one,
    // the selection is dropped and the player is free to attack again.
    handler->RemoveCrow(5);
    stepper.StepSeconds(2.0);
    EXPECT_EQ(sink.attacks.size(), 2u);
    EXPECT_EQ(player->Action, ActionEnums::GLAT_IDLE);
    EXPECT_FALSE(clicker->hasTarget);
    EXPECT_TRUE(player->isAttackable);
}

// On a peace-zone map the action changes, but no request leaves, not even the one for peace mode,
// and isAttackable stays true.
TEST_F(PlayerAttacks, AttacksOnAPeaceZoneMapSendNothingAndStayInTheAttack) {
    SetUpAttack(3);
    handler->currentMap->peaceZone = true;
    follow->OnButtonPress();
    EXPECT_EQ(player->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_TRUE(sink.sent.empty());
    EXPECT_TRUE(player->isAttackable);
}

// The brawler's animations: attack 1 returns to idle after half a second, attack 2 never does.
constexpr const char* kBrawler = R"({
  "parameters": [{"name": "AttackNoWeapon1", "type": "Trigger"},
                 {"name": "AttackNoWeapon2", "type": "Trigger"},
                 {"name": "IdleNoWeapon", "type": "Bool"}, {"name": "IdleWithWeapon", "type": "Bool"},
                 {"name": "RunningNoWeapon", "type": "Bool"},
                 {"name": "WalkingNoWeapon", "type": "Bool"},
                 {"name": "RunningWithWeapon", "type": "Bool"},
                 {"name": "WalkingWithWeapon", "type": "Bool"},
                 {"name": "MovementSpeed", "type": "Float"}, {"name": "AttackSpeed", "type": "Float"}],
  "layers": [{"name": "Base", "states": [
    {"name": "IdleNoWeapon", "clip": {"name": "idle", "length": 2, "loop": true},
     "transitions": [{"to": "Attack1", "conditions": [{"parameter": "AttackNoWeapon1"}]},
                     {"to": "Hang", "conditions": [{"parameter": "AttackNoWeapon2"}]}]},
    {"name": "Attack1", "clip": {"name": "a1", "length": 0.5},
     "transitions": [{"to": "IdleNoWeapon", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Hang", "clip": {"name": "hang", "length": 0.4, "loop": true}}]}]})";

TEST_F(PlayerAttacks, TheWatcherWaitsForTheIdleStateOrTheClipLengthAndASecond) {
    // Registered before the player exists, so that its animator finds a controller when it is set
    // up.
    engine::Resources::RegisterText("Animator/Brawler", kBrawler);
    MakePlayer({}, true);
    ASSERT_TRUE(player->Animator->HasController());
    player->CharConst.Animations.clear();
    ZOR::Mobile::GameModels::AnimationInfo info;
    info.MainType = ZOR::Mobile::Enumerators::AnimationMainTypeEnum::AN_ATTACK;
    // Two entries make a combo of two: index 1, then 2, then 1 again.
    player->CharConst.Animations = {info, info};
    crow = AddCrow(5, {1, 0, 0});
    follow->SetEnemy(CrowType::CROWMOB, &crow->gameObject());
    clicker->hasTarget = true;
    player->ReSetSTATE(PC::EM_ACT_PEACEMODE);
    stepper.Step();

    follow->OnButtonPress();
    EXPECT_EQ(sink.attacks.size(), 1u);
    stepper.StepSeconds(0.4);
    EXPECT_EQ(sink.attacks.size(), 1u);  // the first attack still plays
    stepper.StepSeconds(0.3);
    ASSERT_EQ(sink.attacks.size(), 2u);  // back in idle: the next one started
    EXPECT_EQ(sink.attacks[1].AnimSelect, 2);
    // The second never returns to idle: it ends after its clip's 0.4 s and a second.
    stepper.StepSeconds(1.2);
    // Counted from the press, the second attack began a little after 0.5 s and lasts 0.4 + 1 = 1.4
    // s, so it ends a little after 1.9 s. The clock is at about 1.9 s here and at 2.3 s for the
    // next check.
    EXPECT_EQ(sink.attacks.size(), 2u);
    EXPECT_FALSE(player->isAttackable);
    stepper.StepSeconds(0.4);
    ASSERT_EQ(sink.attacks.size(), 3u);
    EXPECT_EQ(sink.attacks[2].AnimSelect, 1);
    EXPECT_FALSE(log.Contains("Animator reference is null"));
}

TEST_F(PlayerActions, ABodyWithoutAnimatorLogsItOnce) {
    MakePlayer();
    // Three rounds of changes and some frames of updates meet the missing animator, yet a single
    // log line is allowed.
    for (int i = 0; i < 3; ++i) {
        player->TurnAction(ActionEnums::GLAT_MOVE);
        player->TurnAction(ActionEnums::GLAT_IDLE);
    }
    stepper.StepFrames(5);
    EXPECT_EQ(log.Count("Animator reference is null"), 1u);
}

}  // namespace
