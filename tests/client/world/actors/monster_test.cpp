/*
 * Drives monsters with server responses: a drop-in creates one, further messages are fed to it,
 * and the outcome is read from its controller, its animator, the objects in the scene and the log.
 * Action, gauges and animator flags are checked right after Feed, whereas animator states,
 * movement, fading pop-ups and delayed effects need the stepper to advance. The order of feeding,
 * stepping and checking is therefore part of what each case tests.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "tests/client/world/actors/actors_fixture.h"
#include "ui/dialog/ui_text_control.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using world::EnemyAiController;

class Monster : public fixtures::Actors {
protected:
    std::string State(EnemyAiController& wolf) {
        // Layer 0 is asked for its current state, which follows a change of action only after a
        // step.
        return wolf.anim->GetCurrentAnimatorStateInfo(0).name;
    }
    std::size_t Count(const std::string& name) {
        std::size_t n = 0;
        engine::GameObject::ForEachLoaded(
            [&](engine::GameObject& o) {
                // Objects already marked for destruction are left out, so an effect being replaced
                // in the same frame does not count beside its successor.
                if (o.name() == name && !o.isPendingDestroy())
                    ++n;
            },
            false);
        return n;
    }
};

// One wolf is carried through its whole life, and each stage starts from what the one before it
// left. The gauge chains through the test: 80 at drop-in, 50 after a hit of 30, 0 after a hit of
// 500.
TEST_F(Monster, LivesFromDropInThroughWalkAttackAndDamageToDeathAndVanishes) {
    // The own player has id 1 and is the target of the bite further down, so it has to exist
    // before that message is fed.
    AddOwn({0, 0, 40});
    EnemyAiController* wolf = DropWolf(7, {10, 0, 10}, 80);
    ASSERT_NE(wolf, nullptr);
    // The body the drop-in leaves: collider, agent, sound source, name plate, rule data.
    EXPECT_NE(wolf->GetComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_NE(wolf->GetComponent<engine::AudioSource>(), nullptr);
    ASSERT_TRUE(wolf->Agent);
    EXPECT_EQ(wolf->GetComponentInChildren<engine::Label>()->text(), "Wolf");
    EXPECT_EQ(wolf->gameObject().tag(), "Enemy");
    EXPECT_EQ(wolf->NowHP, 80);
    EXPECT_EQ(wolf->GETMAXHP(), 100);
    EXPECT_EQ(wolf->GetBodyRadius(), 5);
    stepper.Step();
    EXPECT_FLOAT_EQ(wolf->Agent->speed(), 20);
    EXPECT_FLOAT_EQ(wolf->GetComponent<engine::CapsuleCollider>()->height(), 17.83f);
    // The health bar shows while the gauge is not full; the box follows the body.
    const auto bar = fixtures::ReadHealthBar(wolf->gameObject());
    EXPECT_FLOAT_EQ(bar.max, 100);
    EXPECT_FLOAT_EQ(bar.value, 80);
    EXPECT_TRUE(bar.shown);
    // The box reaches 8 to each side, wider than the body radius of 5, and is as high as the
    // capsule. It starts at the feet, so the lower corner has no offset in y.
    EXPECT_EQ(wolf->GetMax(), (wolf->GetPosition() + engine::Vector3{8, 17.83f, 8}));
    EXPECT_EQ(wolf->GetMin(), (wolf->GetPosition() + engine::Vector3{-8, 0, -8}));

    // Walk to a point of the mesh, which the agent reaches exactly: idle on arrival.
    engine::NavMeshHit onMesh;
    ASSERT_TRUE(engine::Navigation::SamplePosition({10, 0, 30}, onMesh, 5));
    MobGoToPositionResponse go;
    go.ClientId = 7;
    go.TargetPosition = onMesh.position;
    Feed(go);
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_MOVE);
    EXPECT_TRUE(wolf->anim->GetBool("Walk"));
    // Arrival is noticed while stepping, and it is the wolf itself that turns idle: no message
    // tells it to stop.
    EXPECT_TRUE(stepper.StepUntil([&] { return wolf->Action == ActionEnums::GLAT_IDLE; }, 90));
    EXPECT_FALSE(wolf->anim->GetBool("Walk"));
    EXPECT_NEAR(wolf->GetPosition().z, 30, 0.01f);

    // The bite of its attack list.
    MobAttackResponse attack;
    attack.ClientId = 7;
    attack.TargetId = 1;
    attack.AttackIndex = 0;
    Feed(attack);
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_EQ(wolf->CurrAttackAnimation, "bite");
    // The name from the attack list is set at once, but the animator enters its state only on the
    // next step.
    stepper.Step();
    EXPECT_EQ(State(*wolf), "Bite");

    // Hits and misses, never below 0.
    PlayerAttackDamageResponse hit;
    hit.CrowType = CrowType::CROWMOB;
    hit.TargetID = 7;
    hit.Damage = 30;
    PlayerAttackAvoidResponse miss;
    miss.CrowType = CrowType::CROWMOB;
    miss.TargetID = 7;
    // 80 - 30 leaves 50; the miss adds a pop-up and takes nothing.
    Feed(hit, miss);
    EXPECT_EQ(wolf->NowHP, 50);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"30", "MISS"}));
    // 500 is more than the 50 left, so the gauge stops at 0 and does not go to -450.
    wolf->ReceiveDamage(500);
    EXPECT_EQ(wolf->NowHP, 0);
    // The earlier pop-ups have to be gone before the fall, or the later count of 0 could not show
    // that a hit on a falling monster is ignored.
    stepper.StepSeconds(1);
    EXPECT_TRUE(Popups().empty()) << "each pop-up fades within half a second";

    // Falls: the dead animation, blood after 1.5 s, gone after 5 s.
    ActionResponse fall;
    fall.CrowType = CrowType::CROWMOB;
    fall.ClientId = 7;
    fall.Action = ActionEnums::GLAT_FALLING;
    Feed(fall);
    stepper.Step();
    EXPECT_EQ(State(*wolf), "Dead");
    Feed(hit);
    EXPECT_EQ(Popups().size(), 0u) << "a falling monster takes no damage";
    const std::uint16_t hpAtFall = wolf->NowHP;
    // Besides the single step above, the time since the fall adds up to 1.3, 1.6, 4.9 and 5.1 s.
    // The first two lie on either side of the blood at 1.5 s, the last two on either side of the
    // removal at 5 s.
    stepper.StepSeconds(1.3);
    EXPECT_EQ(wolf->NowHP, hpAtFall) << "the rules stop with the fall: no regeneration";
    EXPECT_EQ(Count("Effects/Blood(Clone)"), 0u);
    stepper.StepSeconds(0.3);
    EXPECT_EQ(Count("Effects/Blood(Clone)"), 1u);
    stepper.StepSeconds(3.3);
    // The handler keeps the fallen monster listed until its body goes, so messages for id 7 still
    // find it in between.
    EXPECT_NE(handler->GetCrow(7), nullptr);
    stepper.StepSeconds(0.2);
    EXPECT_EQ(handler->GetCrow(7), nullptr);
    EXPECT_EQ(handler->CrowListCount(), 0u);
}

TEST_F(Monster, AnAttackIndexOutsideTheListPlaysNothingAndIsLogged) {
    // The target must exist here: with an unknown one the message would end at the target check
    // and never get as far as the attack index.
    AddOwn();
    EnemyAiController* wolf = DropWolf(3, {});
    MobAttackResponse attack;
    attack.ClientId = 3;
    attack.TargetId = 1;
    attack.AttackIndex = 9;
    Feed(attack);
    // The turn to attack happens even so; only the animation name stays empty.
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_TRUE(wolf->CurrAttackAnimation.empty());
    EXPECT_TRUE(log.Contains("attack index 9"));
}

TEST_F(Monster, AnAttackOnAPlayerOutOfViewIsLoggedAndChangesNothing) {
    EnemyAiController* wolf = DropWolf(3, {});
    MobAttackResponse attack;
    attack.ClientId = 3;
    // No avatar with id 44 has been added, so the message ends before the turn to attack and the
    // wolf stays idle.
    attack.TargetId = 44;
    Feed(attack);
    EXPECT_TRUE(log.Contains("MobAttackResponseMessage: target == NULL"));
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_IDLE);
}

TEST_F(Monster, ALongRangeAttackThrowsAtAndSticksAnArrowIntoItsActualTarget) {
    // The own player stands behind the wolf and the target in front of it, so both the facing and
    // the place of the arrow tell which of the two was chosen.
    AddOwn({0, 0, -50});
    auto* other = AddAvatar(5, {0, 0, 60});
    // CrowBody supplies the CrowEffect whose arrow01 anchor receives the arrow.
    CrowBody(other->gameObject());
    EnemyAiController* wolf = DropWolf(3, {});
    MobAttackResponse attack;
    attack.ClientId = 3;
    attack.TargetId = 5;
    // Entry 1 of the wolf's attack list is the ranged one; entry 0 is the bite.
    attack.AttackIndex = 1;
    Feed(attack);
    stepper.Step();
    // The wolf faces its target and throws from its hand; the arrow is in the avatar.
    EXPECT_GT(wolf->transform().forward().z, 0.99f);
    EXPECT_EQ(Count("RangeAttack/CrowDagger(Clone)"), 1u);
    auto* arrows = other->GetComponent<world::CrowEffect>()->arrow01.get();
    EXPECT_EQ(arrows->childCount(), 1u);
    auto* own = handler->GetPlayer(1);
    // The own player has no CrowEffect at all, so no arrow can have been stuck into it by way of
    // an anchor.
    EXPECT_EQ(own->GetComponentInChildren<world::CrowEffect>(), nullptr);
    // The stuck arrow lasts 5 s; the trail arrives (60 units at 300 a second) and goes.
    stepper.StepSeconds(0.5);
    EXPECT_EQ(Count("RangeAttack/CrowDagger(Clone)"), 0u);
    // That makes 5.5 s since the throw, past the 5 s of the stuck arrow.
    stepper.StepSeconds(5);
    EXPECT_EQ(arrows->childCount(), 0u);
}

TEST_F(Monster, DeadMonstersTurnOnlyOutOfDeath) {
    EnemyAiController* wolf = DropWolf(3, {});
    wolf->TurnAction(ActionEnums::GLAT_DIE);
    // A dead monster ignores the fall, and nothing is scheduled for it: a pending call would
    // otherwise bring blood and removal later. A move, by contrast, does take it out of death.
    wolf->TurnAction(ActionEnums::GLAT_FALLING);
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_DIE);
    EXPECT_FALSE(wolf->IsInvoking());
    wolf->MoveToPosition({0, 0, 20});
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_MOVE);
}

TEST_F(Monster, TheNameTurnsWhiteOnlyTwentyLevelsBelowThePlayer) {
    auto* own = AddOwn();
    hud->coordinate = engine::Ref<engine::Transform>(&own->transform());
    EnemyAiController* wolf = DropWolf(3, {});
    auto* name = wolf->GetComponentInChildren<engine::Label>();
    // 29 and 30 are the two sides of the threshold. The colour follows the player's level from
    // step to step, with no new drop-in needed.
    hud->currentLevel = 29;
    stepper.Step();
    EXPECT_EQ(name->color, ui::UITextControl::DISABLE);
    hud->currentLevel = 30;
    stepper.Step();
    EXPECT_EQ(name->color, ui::UITextControl::WHITE);
}

TEST_F(Monster, AnNpcWithoutTalkCanBeNeitherTappedNorMoved) {
    ZOR::Mobile::GameModels::DropMobData data;
    data.ClientId = 4;
    data.MobId = kPlainNpc;
    Feed(DropMob(data));
    // The same data is fed twice with only the ids changed, so any difference between the two
    // comes from the kind of NPC.
    data.ClientId = 5;
    data.MobId = kTalkingNpc;
    Feed(DropMob(data));
    stepper.Step();
    auto* plain = handler->GetCrow(4)->GetComponent<EnemyAiController>();
    auto* talking = handler->GetCrow(5)->GetComponent<EnemyAiController>();
    // Without the collider there is nothing to tap, and without the agent nothing to move. The
    // talking NPC keeps its collider.
    EXPECT_FALSE(plain->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(plain->Agent->enabled());
    EXPECT_TRUE(talking->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_EQ(plain->GetCrow(), CrowType::CROWMOB);
    EXPECT_FALSE(plain->HasCrowData());
    // No rule data: skill gauges are not handled and nothing pops up.
    PlayerSkillFactBroadcastResponse fact;
    fact.CrowType = CrowType::CROWMOB;
    fact.ClientId = 5;
    fact.VarHP = -10;
    Feed(fact);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Monster, SkillFactsTakeTheMonsterKindsAndStayInTheirSlot) {
    EnemyAiController* wolf = DropWolf(3, {});
    struct Row {
        SNativeID skill;
        std::uint16_t level;
        std::uint16_t slot;
        bool stored;
    };
    // The accepted rows sit at the limits: level 8 and slot 13 still pass, level 9 and slot 14 do
    // not. Frenzy and the id 9, 9 are refused even at level 0 in a slot within range.
    const Row rows[] = {
        {kHaste, 0, 2, true},   {kHaste, 8, 13, true},  {kHaste, 9, 2, false},
        {kHaste, 0, 14, false}, {kFrenzy, 0, 3, false}, {SNativeID{9, 9}, 0, 4, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.skill.ToString() + " level " + std::to_string(r.level) + " slot " +
                     std::to_string(r.slot));
        EXPECT_EQ(wolf->ReceiveSkillFact(r.skill, r.level, r.slot, CrowType::CROWPC, 1, -1),
                  r.stored);
    }
    // A refused skill leaves its slot invalid and not half written.
    EXPECT_FALSE(wolf->SkillFact[3].SNativeID.IsValidNativeID());
    // Through the hold broadcast; the effect never expires on a monster.
    PlayerSkillHoldBroadcastResponse hold;
    hold.SkillID = kHaste;
    hold.SelectSlot = 5;
    hold.CrowType = CrowType::CROWMOB;
    hold.ClientId = 3;
    Feed(hold);
    stepper.StepSeconds(3);
    EXPECT_EQ(wolf->SkillFact[5].SNativeID, kHaste);
    // Haste now sits in slots 2 and 13 from the table and in slot 5 from the broadcast. Each adds
    // 0.5, which gives 1 + 1.5 = 2.5.
    EXPECT_FLOAT_EQ(wolf->GETMOVEVELO(), 1 + 0.5f * 3);
}

TEST_F(Monster, SkillGaugesChangeWithinTheirMaximaAndOnlyLossesPopUp) {
    EnemyAiController* wolf = DropWolf(3, {}, 50);
    PlayerSkillFactBroadcastResponse fact;
    fact.CrowType = CrowType::CROWMOB;
    fact.ClientId = 3;
    fact.VarHP = 80;
    fact.VarMP = -30;
    Feed(fact);
    // 50 + 80 is cut to the maximum of 100, and the loss of MP stops at 0. Neither the gain in HP
    // nor the loss in MP pops up.
    EXPECT_EQ(wolf->NowHP, 100);
    EXPECT_EQ(wolf->NowMP, 0);
    EXPECT_TRUE(Popups().empty());
    fact.VarHP = -25;
    fact.VarMP = 0;
    Feed(fact);
    EXPECT_EQ(wolf->NowHP, 75);
    // The pop-up shows the size of the loss without its sign: a change of -25 reads 25.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"25"}));
}

TEST_F(Monster, OneDroppedWhileMovingRunsOnTowardItsPoint) {
    engine::NavMeshHit goal;
    ASSERT_TRUE(engine::Navigation::SamplePosition({0, 0, 60}, goal, 5));
    ZOR::Mobile::GameModels::DropMobData data;
    data.ClientId = 6;
    data.MobId = kWolf;
    data.NowHP = 100;
    data.Action = ActionEnums::GLAT_MOVE;
    // ActState 1 makes this move a run: the Run flag is set and the velocity is 40.
    data.ActState = 1;
    // The goal point travels inside the target id, next to the kind and the client id.
    data.TargetID.emplace(CrowType::CROWPC, 1, goal.position);
    Feed(DropMob(data));
    auto* wolf = handler->GetCrow(6)->GetComponent<EnemyAiController>();
    EXPECT_EQ(wolf->Action, ActionEnums::GLAT_MOVE);
    EXPECT_TRUE(wolf->anim->GetBool("Run"));
    EXPECT_FLOAT_EQ(wolf->GetMoveVelocity(), 40);
    EXPECT_GT(wolf->transform().forward().z, 0.99f) << "it faces the point it heads for";
    // The agent gathers speed at 12 a second per second.
    stepper.StepSeconds(0.5);
    // From rest the distance is half of 12 times 0.5 squared, which is 1.5 units. Starting at the
    // full speed of 40 it would be 20, far outside the tolerance.
    EXPECT_NEAR(wolf->GetPosition().z, 0.5f * 12 * 0.25f, 0.5f);
}

TEST_F(Monster, WakeEffectsStayAndAttackEffectsLastUntilTheNextAction) {
    engine::Resources::RegisterTemplate("Effects/Glow", engine::ObjectTemplate("Glow", nullptr));
    engine::Resources::RegisterTemplate("Effects/Claw", engine::ObjectTemplate("Claw", nullptr));
    // The skin has to be replaced before the drop-in, because the effects are read from the body
    // built at that moment.
    engine::Resources::RegisterTemplate(
        "Skins/Wolf", engine::ObjectTemplate("Wolf", [](engine::GameObject& o) {
            CrowBody(o);
            auto* effects = o.GetComponent<world::CrowEffect>();
            // Head and right hand share one anchor here, so the two effects are told apart by
            // their names and not by their place.
            effects->head = effects->rightHand;
            effects->headAwake = engine::Resources::LoadTemplate("Effects/Glow");
            effects->rightHandEffect = engine::Resources::LoadTemplate("Effects/Claw");
            // A pair without its effect is passed over.
            effects->leftHand = effects->arrow01;
        }));
    AddOwn();
    EnemyAiController* wolf = DropWolf(3, {});
    // The glow appears with the drop-in itself, before any action.
    EXPECT_EQ(Count("Glow(Clone)"), 1u);
    MobAttackResponse attack;
    attack.ClientId = 3;
    attack.TargetId = 1;
    Feed(attack);
    EXPECT_EQ(Count("Claw(Clone)"), 1u);
    Feed(attack);
    EXPECT_EQ(Count("Claw(Clone)"), 1u) << "a new attack replaces the effects";
    wolf->TurnAction(ActionEnums::GLAT_IDLE);
    // Turning idle removes the claw but leaves the glow, which belongs to the body and not to an
    // action.
    stepper.Step();
    EXPECT_EQ(Count("Claw(Clone)"), 0u);
    EXPECT_EQ(Count("Glow(Clone)"), 1u);
}

}  // namespace
