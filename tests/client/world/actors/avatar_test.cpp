/*
 * Plays server messages to other players' avatars and checks movement, attacks, lasting skills,
 * casts and damage. Drop announces an archer and returns its real controller, and later messages
 * go through the same Feed. Feed advances one frame itself, and a frame is 1/30 s, so a message
 * followed by two frames makes 0.1 s. Most expected values are timing sums built on that, with
 * margins of a few frames around each event. The avatar body is assembled here from a template
 * whose settings are read when the avatar is dropped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "tests/client/doubles/recording_player_look.h"
#include "tests/client/world/actors/actors_fixture.h"
#include "world/actors/arrow_shooter.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using world::PlayerControllerClient;

// Reads the controller from the source tree, so the test does not depend on the working directory.
// If the file cannot be opened the result is an empty string, and the trouble shows up later in
// the animation checks.
std::string FighterController() {
    std::ifstream in(std::string(ZOR_SOURCE_DIR) + "/tests/engine/anim/fighter.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The base constructor has finished before this one runs, so the handler, definition tables and
// map are ready when the own unit is added.
class Avatar : public fixtures::Actors {
protected:
    Avatar() {
        // The own unit leads the player list; the movement pass takes the others.
        AddOwn({0, 0, -100});
        engine::Resources::RegisterText("Animator/Archer", FighterController());
        engine::Resources::RegisterTemplate(
            "Arrows/Normal", engine::ObjectTemplate("Arrows/Normal", [](engine::GameObject& o) {
                o.AddComponent<engine::Rigidbody>();
            }));
        // An archer's body: animated, with the arrow release, its shooter and its sounds.
        engine::Resources::RegisterTemplate(
            "Prefabs/w_playerClient",
            engine::ObjectTemplate("w_playerClient", [this](engine::GameObject& o) {
                o.SetTag("EnvPlayer");
                o.AddComponent<engine::Animator>();
                o.AddComponent<world::DamageAnimEvent>();
                o.AddComponent<world::AnimationConfiguration>();
                o.AddComponent<engine::AudioSource>();
                o.AddComponent<doubles::RecordingPlayerLook>()->weapon = true;
                auto* shooter = o.AddComponent<world::ArrowShooter>();
                // The arrow template was registered just above, and this lookup happens only when
                // an avatar body is built.
                shooter->projectileData.normal = engine::Resources::LoadTemplate("Arrows/Normal");
                shooter->projectileData.isNormal = true;
                // The builder captures the fixture and reads the speed as the body is built, so a
                // test that wants another speed must set it before calling Drop.
                shooter->arrowSpeed = arrowSpeed;
            }));
    }

    // The message carries no current position, just a target, which matters for avatars announced
    // as moving. The result is null if the handler created no player, so tests assert on it where
    // that is in question.
    PlayerControllerClient* Drop(std::uint16_t id, ActionEnums action = ActionEnums::GLAT_IDLE,
                                 engine::Vector3 target = {},
                                 ZOR::Mobile::Enumerators::CharacterClassEnum charClass =
                                     ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale) {
        DropPlayerDataResponse m;
        m.ClientId = id;
        m.Name = "Archer" + std::to_string(id);
        m.Class = charClass;
        m.School = ZOR::Mobile::Enumerators::SchoolEnum::SacredGate;
        m.HP = ZOR::Mobile::GameModels::PAData{100, 100};
        m.Level = 12;
        m.Action = action;
        m.TargetPosition = target;
        Feed(m);
        world::Unit* unit = handler->GetPlayer(id);
        return unit ? unit->GetComponent<PlayerControllerClient>() : nullptr;
    }

    static GoToPositionResponse GoTo(std::uint16_t id, engine::Vector3 target) {
        GoToPositionResponse m;
        m.ClientId = id;
        m.TargetPosition = target;
        return m;
    }

    // Counts every live rigidbody, not arrows as such. The number means arrows only as long as a
    // test spawns none of the other effects that carry one.
    std::size_t Arrows() { return engine::Object::FindObjectsOfType<engine::Rigidbody>().size(); }

    float arrowSpeed = 10;
};

TEST_F(Avatar, FollowsServerPositionsWhileTheyComeAndStopsWhenTheyEnd) {
    PlayerControllerClient* avatar = Drop(2);
    ASSERT_NE(avatar, nullptr);
    EXPECT_FLOAT_EQ(avatar->CharConst.WalkVelocity, 10);
    EXPECT_EQ(avatar->GetName(), "Archer2");
    EXPECT_EQ(avatar->GetBodyRadius(), 4);
    const engine::Vector3 start = avatar->GetPosition();
    // The goal is 15 away. Ten rounds of 0.1 s at 10 a second cover about 10 of that, and the six
    // rounds of the second loop cover the remaining 5 with time to spare.
    const engine::Vector3 goal = start + engine::Vector3{0, 0, 15};
    // A position message every 0.1 s keeps it walking at 10 a second.
    for (int i = 0; i < 10; ++i) {
        Feed(GoTo(2, goal));
        stepper.StepFrames(2);
        EXPECT_EQ(avatar->Action, ActionEnums::GLAT_MOVE) << i;
    }
    EXPECT_NEAR(avatar->GetPosition().z - start.z, 10, 0.5f);
    EXPECT_GT(avatar->transform().forward().z, 0.99f);
    for (int i = 0; i < 6; ++i) {
        Feed(GoTo(2, goal));
        stepper.StepFrames(2);
    }
    // Arrived; without messages it turns idle 0.2 s after the last.
    EXPECT_EQ(avatar->GetPosition(), goal);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_MOVE);
    // Two frames had already passed after the last message's own frame. Four more make six, or 0.2
    // s, which is when the avatar gives up waiting.
    stepper.StepFrames(4);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_IDLE);
}

TEST_F(Avatar, OneAnnouncedWhileMovingStartsAUnitAlongZAndWalksOn) {
    PlayerControllerClient* avatar = Drop(3, ActionEnums::GLAT_MOVE, {0, 0, 40});
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_MOVE);
    EXPECT_EQ(avatar->TargetID.Position, (engine::Vector3{0, 0, 40}));
    const float placed = avatar->GetPosition().z;
    // A unit along z, and one step of walking at 10 a second in the step it came.
    EXPECT_NEAR(placed, 1.0f + 10.0f / 30, 0.01f);
    // Three frames are 0.1 s, so walking at 10 a second adds 1 unit, without any further message.
    stepper.StepFrames(3);
    EXPECT_NEAR(avatar->GetPosition().z - placed, 1.0f, 0.01f);
}

TEST_F(Avatar, AMissingClassEntryGivesDefaultConstantsAndOneLogLine) {
    PlayerControllerClient* avatar = Drop(
        4, ActionEnums::GLAT_IDLE, {}, ZOR::Mobile::Enumerators::CharacterClassEnum::ShamanFemale);
    ASSERT_NE(avatar, nullptr);
    // The avatar is still created and usable, with zeroed speeds in place of class values.
    EXPECT_FLOAT_EQ(avatar->CharConst.RunVelocity, 0);
    EXPECT_TRUE(log.Contains("no class constants"));
}

TEST_F(Avatar, AnAttackPlaysItsAnimationReleasesTheArrowAndTheArrowArrives) {
    // The wolf's distance of 50 sets the flight time: 50 / 10 is about 5 s.
    auto* wolf = AddCrow(9, {0, 0, 50});
    PlayerControllerClient* avatar = Drop(2);
    // The weapon type becomes the front part of the trigger name checked below, so it has to be
    // set before the attack arrives.
    avatar->ANISUBTYPECLIENT = world::AnimationType::BOW;
    PlayerAttackBroadcastResponse attack;
    attack.ClientId = 2;
    attack.CrowType = CrowType::CROWMOB;
    attack.TargetID = 9;
    // The message counts animations from 0, while the trigger name and AnimationSubSelect count
    // from 1.
    attack.AnimSelect = 0;
    Feed(attack);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_ATTACK);
    EXPECT_EQ(avatar->AnimTriggerName, "BOWattackWithWeapon1");
    EXPECT_EQ(avatar->CharData->AnimationSubSelect, 1);
    // The release at 0.4 s starts the 5-second delay; the arrow flies 10 a second.
    stepper.StepSeconds(0.5);
    EXPECT_EQ(Arrows(), 0u);
    // The clip ends after a second and the avatar is idle again.
    stepper.StepSeconds(1.0);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_IDLE);
    // This brings the total to 5.5 s, just past the launch at 0.4 + 5 = 5.4 s.
    stepper.StepSeconds(4.0);
    ASSERT_EQ(Arrows(), 1u);
    auto* arrow = engine::Object::FindObjectOfType<engine::Rigidbody>();
    EXPECT_NEAR(arrow->velocity().magnitude(), 10, 0.001f);
    // The arrow may climb or drop a little toward its aim point. At a speed of 10, a z above 9.5
    // leaves about 3.1 for the other axes.
    EXPECT_GT(arrow->velocity().z, 9.5f);
    EXPECT_TRUE(audio->calls.empty() || audio->calls.back().find("arrowhit") == std::string::npos);
    // The arrow launched at about 5.4 s needs 5 s to cover the distance, so it lands near 10.4 s.
    // The clock now reads 10.7 s.
    stepper.StepSeconds(5.2);
    EXPECT_EQ(Arrows(), 0u);
    ASSERT_FALSE(audio->calls.empty());
    EXPECT_NE(audio->calls.back().find("arrowhit"), std::string::npos);
    (void)wolf;
}

TEST_F(Avatar, AnArrowThatNeverArrivesEndsAtItsMaximumLife) {
    arrowSpeed = 1;  // 50 s of flight
    AddCrow(9, {0, 0, 50});
    PlayerControllerClient* avatar = Drop(2);
    avatar->ANISUBTYPECLIENT = world::AnimationType::BOW;
    PlayerAttackBroadcastResponse attack;
    attack.ClientId = 2;
    attack.CrowType = CrowType::CROWMOB;
    attack.TargetID = 9;
    Feed(attack);
    // The launch falls at 5.4 s, so the arrow is about 0.2 s old here. The next steps bring it to
    // 9.8 s, still flying, and then to 10.4 s, gone, which brackets a limit of 10 s.
    stepper.StepSeconds(5.6);
    ASSERT_EQ(Arrows(), 1u);
    stepper.StepSeconds(9.6);
    EXPECT_EQ(Arrows(), 1u);
    stepper.StepSeconds(0.6);
    EXPECT_EQ(Arrows(), 0u);
}

TEST_F(Avatar, LastingEffectsCountDownActAndAreFreedWhenExpired) {
    PlayerControllerClient* avatar = Drop(2);
    PlayerSkillHoldBroadcastResponse hold;
    hold.SkillID = kHaste;
    // Slot 13 is the last one that is accepted, as the refusal of 14 below shows.
    hold.SelectSlot = 13;
    hold.CrowType = CrowType::CROWPC;
    hold.ClientId = 2;
    Feed(hold);
    ASSERT_EQ(avatar->SkillFacts[13].SNativeID, kHaste);
    stepper.StepFrames(3);
    EXPECT_LT(avatar->SkillFacts[13].Age, 1.0f);
    EXPECT_FLOAT_EQ(avatar->SkillMove, 0.5f);
    EXPECT_FLOAT_EQ(avatar->MoveSpeed(), 10 * 1.5f);
    // With the frames already taken, more than the skill's one second has passed. Expiry both
    // clears the slot's id and takes the speed bonus back.
    stepper.StepSeconds(1.1);
    EXPECT_FALSE(avatar->SkillFacts[13].SNativeID.IsValidNativeID());
    EXPECT_FLOAT_EQ(avatar->SkillMove, 0);
    // Players take the attack-speed kind that monsters refuse; slot 14 is no slot.
    EXPECT_TRUE(avatar->ReceiveSkillFact(kFrenzy, 0, 1, CrowType::CROWPC, 3, 2.5f));
    // The last argument replaces the skill's own duration: the definition says 1 s, yet the slot
    // holds 2.5.
    EXPECT_FLOAT_EQ(avatar->SkillFacts[1].Age, 2.5f);
    EXPECT_FALSE(avatar->ReceiveSkillFact(kHaste, 0, 14, CrowType::CROWPC, 3, -1));
    // Slot 2 is within range, so it is the 9 in the second argument that causes this refusal.
    EXPECT_FALSE(avatar->ReceiveSkillFact(kHaste, 9, 2, CrowType::CROWPC, 3, -1));
}

TEST_F(Avatar, SkillCastsReadTheTargetsWithinTheirBoundsAndShowTheirEffects) {
    AddCrow(9, {0, 0, 30});
    AddCrow(10, {0, 0, 40});
    PlayerControllerClient* avatar = Drop(2);
    // The announced count and the number of listed targets are set separately, so a message can
    // claim more or fewer targets than it holds. The ids alternate between the wolves 9 and 10.
    auto cast = [](std::uint16_t count, std::size_t listed) {
        PlayerActionSkillBroadcastResponse m;
        m.ClientId = 2;
        m.CrowType = CrowType::CROWPC;
        m.SkillID = kHaste;
        m.Level = 1;
        m.TargetNum = count;
        m.TargetIDS.emplace();
        for (std::size_t i = 0; i < listed; ++i) {
            ZOR::Mobile::GameModels::TargetInfoID t;
            t.Crow = CrowType::CROWMOB;
            t.Id = static_cast<std::uint16_t>(9 + i % 2);
            m.TargetIDS->push_back(t);
        }
        return m;
    };
    struct Row {
        std::uint16_t count;
        std::size_t listed;
        std::size_t read;
        ActionEnums action;
    };
    // The avatar reads the smaller of the two numbers: 2 of 5 gives 2, and 5 of 2 also gives 2
    // without running past the list. A count of 24 is the most allowed. At 25 the whole cast is
    // refused, not shortened to 24.
    const Row rows[] = {{2, 5, 2, ActionEnums::GLAT_SKILL},
                        {5, 2, 2, ActionEnums::GLAT_SKILL},
                        {24, 30, 24, ActionEnums::GLAT_SKILL},
                        {25, 25, 0, ActionEnums::GLAT_IDLE}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.count) + " of " + std::to_string(r.listed));
        // The rows share one avatar and one skill service, so leftovers from the previous row
        // would hide a cast that did nothing.
        avatar->TargetInfoIDs.clear();
        special->isCastingSkill = false;
        Feed(cast(r.count, r.listed));
        EXPECT_EQ(avatar->Action, r.action);
        EXPECT_EQ(avatar->TargetInfoIDs.size(), r.read);
        EXPECT_EQ(special->isCastingSkill, r.action == ActionEnums::GLAT_SKILL);
        stepper.StepFrames(2);
    }
}

TEST_F(Avatar, DamageLowersTheRecordAndPopsUpOnlyWhileItCanAct) {
    PlayerControllerClient* avatar = Drop(2);
    PlayerAttackDamageBroadcastResponse hit;
    hit.CrowType = CrowType::CROWPC;
    hit.TargetID = 2;
    hit.Damage = 30;
    Feed(hit);
    EXPECT_EQ(avatar->GetHP().Min, 70);
    EXPECT_EQ(Popups(), (std::vector<std::string>{"30"}));
    avatar->TurnAction(ActionEnums::GLAT_FALLING);
    // The second lets the pop-up of the first hit disappear. Otherwise the empty list below could
    // not show that the second hit made none.
    stepper.StepSeconds(1);
    Feed(hit);
    EXPECT_EQ(avatar->GetHP().Min, 70);
    EXPECT_TRUE(Popups().empty());
    // It dies 3 s after falling and ignores a second fall.
    stepper.StepSeconds(2.1);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_DIE);
    // More than 3 s have passed since the fall: 1 + 2.1 plus the frame taken by Feed. Death is
    // final here, so another fall must not restart the sequence.
    avatar->TurnAction(ActionEnums::GLAT_FALLING);
    EXPECT_EQ(avatar->Action, ActionEnums::GLAT_DIE);
}

}  // namespace
