/*
 * Feeds server messages about hits, skills, experience, levels and gestures through the client's
 * dispatch and checks which actor reacts and how. The fixture stands up three receivers: the own
 * player under id 1, another player's avatar under id 2 and a crow under id 9, so a message picks
 * its receiver by the id and CrowType it carries. The doubles write each call down as text or a
 * number, and the tests compare these lists with what they expect, so an extra call fails as
 * surely as a missing one. Recorded calls stay in the lists until a test clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/messages/messages.h"
#include "tests/client/doubles/recording_emoticons.h"
#include "tests/client/doubles/recording_player_statistics.h"
#include "tests/client/world/world_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;
using Strings = std::vector<std::string>;

class CombatHandlers : public fixtures::World {
protected:
    CombatHandlers() {
        stats = services->AddComponent<doubles::RecordingPlayerStatistics>();
        // The interface is looked up through a static Instance, so adding the double to the
        // services object is not enough; it has to be set here before the first message is fed.
        ui::IPlayerStatistics::Instance.Set(stats);
        emotes = services->AddComponent<doubles::RecordingEmoticons>();
        ui::ICharacterEmoticon::Instance.Set(emotes);
        own = AddOwn();
        own->data = std::make_shared<ZOR::Mobile::GameModels::DTM::CharData>();
        // Min holds the current value, so each gauge starts half full at 50. That leaves room to
        // push one past its top and another below zero in the skill fact test.
        own->data->SHP = {50, 100};
        own->data->SMP = {50, 100};
        own->data->SSP = {50, 100};
        avatar = AddAvatar(2);
        crow = AddCrow(9);
    }

    // Borrowed pointers to what AddComponent and the fixture's helpers returned; the tests do not
    // delete them.
    doubles::RecordingPlayerStatistics* stats = nullptr;
    doubles::RecordingEmoticons* emotes = nullptr;
    doubles::RecordingLocalPlayer* own = nullptr;
    doubles::RecordingAvatar* avatar = nullptr;
    doubles::RecordingCrow* crow = nullptr;
};

TEST_F(CombatHandlers, MonsterHitsAndMissesReachTheStruckPlayer) {
    MobDamageResponse hit;
    // ClientId names the attacking crow and TargetId the player who is struck. Id 1 ends up in the
    // statistics double, id 2 on the avatar.
    hit.ClientId = 9;
    hit.TargetId = 1;
    hit.Damage = 30;
    MobAvoidResponse miss;
    miss.ClientId = 9;
    miss.TargetId = 2;
    Feed(hit, miss);
    EXPECT_EQ(stats->damage, (std::vector<std::int32_t>{30}));
    // A miss is passed on as damage of 0, not as a call of its own.
    EXPECT_EQ(avatar->calls, Strings{"ReceiveDamage 0"});
    // From a crow not in view: dropped.
    hit.ClientId = 40;
    Feed(hit);
    // The size stays at 1 because the 30 from the first hit is still in the list; a second entry
    // would mean that the unknown crow's hit got through.
    EXPECT_EQ(stats->damage.size(), 1u);
}

TEST_F(CombatHandlers, AMonsterAttackNamesItsEntryAndTarget) {
    MobAttackResponse attack;
    attack.ClientId = 9;
    attack.TargetId = 2;
    attack.AttackIndex = 1;
    Feed(attack);
    // The order counts: the attack entry is chosen before the action is turned.
    EXPECT_EQ(crow->calls, (Strings{"SetAttack 1", "TurnAction 2"}));
    // Compared by address, so the crow has to hold the avatar's own transform and not a position
    // copied from it.
    EXPECT_EQ(crow->attackTarget.get(), &avatar->transform());
}

TEST_F(CombatHandlers, AttackResultsGoToTheActorOfTheirKind) {
    // One message and what each receiver should have recorded. The last list holds the damage
    // numbers that reach the own player's statistics.
    struct Row {
        std::shared_ptr<ZOR::Mobile::Server::Shared::Interface::IMessageData> message;
        Strings crowCalls, avatarCalls;
        std::vector<std::int32_t> own;
    };
    auto damage = [](CrowType kind, std::uint16_t id, std::uint16_t amount) {
        auto m = std::make_shared<PlayerAttackDamageResponse>();
        m->CrowType = kind;
        m->TargetID = id;
        m->Damage = amount;
        return m;
    };
    auto broadcast = [](CrowType kind, std::uint16_t id, std::uint16_t amount) {
        auto m = std::make_shared<PlayerAttackDamageBroadcastResponse>();
        m->CrowType = kind;
        m->TargetID = id;
        m->Damage = amount;
        // Nobody in the fixture has id 5, so the broadcast rows show that the result is delivered
        // without the attacker being in view.
        m->ClientId = 5;
        return m;
    };
    auto avoid = [](CrowType kind, std::uint16_t id) {
        auto m = std::make_shared<PlayerAttackAvoidResponse>();
        m->CrowType = kind;
        m->TargetID = id;
        return m;
    };
    auto avoidBroadcast = [](CrowType kind, std::uint16_t id) {
        auto m = std::make_shared<PlayerAttackAvoidBroadcastResponse>();
        m->CrowType = kind;
        m->TargetID = id;
        return m;
    };
    // Two rows expect silence although the id 9 or the kind CROWMOB is right on its own: CROWNPC
    // with 9, and CROWMOB with 77. Own misses differ by message: the direct avoid for id 1 records
    // nothing, while the broadcast for id 1 records a 0.
    const Row rows[] = {
        {damage(CrowType::CROWMOB, 9, 12), {"ReceiveDamage 12"}, {}, {}},
        {damage(CrowType::CROWPC, 2, 13), {}, {"ReceiveDamage 13"}, {}},
        {damage(CrowType::CROWPC, 1, 14), {}, {}, {14}},
        {damage(CrowType::CROWNPC, 9, 15), {}, {}, {}},
        {damage(CrowType::CROWMOB, 77, 15), {}, {}, {}},
        {broadcast(CrowType::CROWMOB, 9, 16), {"ReceiveDamage 16"}, {}, {}},
        {broadcast(CrowType::CROWPC, 1, 17), {}, {}, {17}},
        {avoid(CrowType::CROWMOB, 9), {"ReceiveDamage 0"}, {}, {}},
        {avoid(CrowType::CROWPC, 2), {}, {"ReceiveDamage 0"}, {}},
        {avoid(CrowType::CROWPC, 1), {}, {}, {}},
        {avoidBroadcast(CrowType::CROWPC, 1), {}, {}, {0}},
        {avoidBroadcast(CrowType::CROWPC, 2), {}, {"ReceiveDamage 0"}, {}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        // The doubles live through the whole loop, so the lists are emptied or a row would also
        // see the calls of the rows before it.
        crow->calls.clear();
        avatar->calls.clear();
        stats->damage.clear();
        // The rows hold their messages behind the common interface, so they are queued by pointer.
        // The lambda copies the shared pointer, which keeps the message alive until it has run.
        net::ThreadManager::ExecuteOnMainThread(
            [m = rows[i].message] { net::Client::OnMessageReceived(m); });
        stepper.Step();
        EXPECT_EQ(crow->calls, rows[i].crowCalls);
        EXPECT_EQ(avatar->calls, rows[i].avatarCalls);
        EXPECT_EQ(stats->damage, rows[i].own);
    }
}

TEST_F(CombatHandlers, AttackAndSkillBroadcastsTurnTheCaster) {
    PlayerAttackBroadcastResponse attack;
    attack.ClientId = 2;
    attack.CrowType = CrowType::CROWMOB;
    attack.TargetID = 9;
    attack.AnimSelect = 3;
    Feed(attack);
    // The avatar is first put back to action 0, then given its target and only then turned to the
    // attack. The 9 and the 3 are the TargetID and AnimSelect set above.
    EXPECT_EQ(avatar->calls, (Strings{"TurnAction 0", "SetAttackTarget 2 9 3", "TurnAction 2"}));
    avatar->calls.clear();
    PlayerSkillCancelBroadcastResponse cancel;
    cancel.ClientId = 2;
    Feed(cancel);
    EXPECT_TRUE(avatar->calls.empty()) << "only a casting avatar is stopped";
    // The same cancel message now has an effect, because the avatar's action is the casting one.
    avatar->action = ActionEnums::GLAT_SKILL;
    Feed(cancel);
    EXPECT_EQ(avatar->calls, Strings{"TurnAction 0"});
    PlayerActionSkillBroadcastResponse skill;
    skill.CrowType = CrowType::CROWMOB;
    // For this message the kind and ClientId name the caster, so the crow with id 9 turns and not
    // a player.
    skill.ClientId = 9;
    Feed(skill);
    EXPECT_EQ(crow->calls, Strings{"TurnAction 3"});
}

TEST_F(CombatHandlers, LastingSkillsReachTheirActorByKindAndId) {
    PlayerSkillHoldBroadcastResponse hold;
    hold.SkillID = {5, 1};
    hold.SelectSlot = 3;
    hold.CrowType = CrowType::CROWMOB;
    hold.ClientId = 9;
    // The three messages differ in receiver and slot. The slots 3, 4 and 5 tell which message
    // arrived where.
    PlayerSkillHoldBroadcastResponse mine = hold;
    mine.CrowType = CrowType::CROWPC;
    mine.ClientId = 1;
    mine.SelectSlot = 4;
    PlayerSkillHoldBroadcastResponse theirs = mine;
    theirs.ClientId = 2;
    theirs.SelectSlot = 5;
    Feed(hold, mine, theirs);
    EXPECT_EQ(crow->calls, Strings{"SkillHold 3"});
    EXPECT_EQ(own->calls.back(), "SkillHold 4");
    EXPECT_EQ(avatar->calls, Strings{"SkillHold 5"});
}

TEST_F(CombatHandlers, SkillFactsChangeTheGaugesOfTheirActor) {
    PlayerSkillFactBroadcastResponse fact;
    fact.CrowType = CrowType::CROWPC;
    fact.ClientId = 1;
    fact.VarHP = 70;
    fact.VarMP = -60;
    fact.VarSP = 5;
    Feed(fact);
    // Each gauge started at 50: 50 + 70 = 120 is held at the top of 100, 50 - 60 = -10 is held at
    // 0, and 50 + 5 = 55 is kept as it is.
    EXPECT_EQ(own->data->SHP.Min, 100);
    EXPECT_EQ(own->data->SMP.Min, 0);
    EXPECT_EQ(own->data->SSP.Min, 55);
    fact.ClientId = 2;
    // VarMP and VarSP keep their -60 and 5 from above. The avatar is told of the health change
    // alone, while the crow further down gets all three numbers.
    fact.VarHP = -8;
    Feed(fact);
    EXPECT_EQ(avatar->calls, Strings{"VariationHP -8"});
    fact.CrowType = CrowType::CROWMOB;
    fact.ClientId = 9;
    Feed(fact);
    EXPECT_EQ(crow->calls, Strings{"VariationGauges -8 -60 5"});
}

TEST_F(CombatHandlers, ExperienceIsReportedAndStoredAsTheServerSends) {
    // The experience before the message, the float the server sends, the chat text expected and
    // the experience afterwards.
    struct Row {
        std::int64_t stored;
        float sent;
        std::string line;
        std::int64_t kept;
    };
    // The text shows the difference of the two values: 120.5 - 150 gives -29.5. The stored number
    // drops the fraction, so 120.5 is kept as 120. Equal values give no line.
    const Row rows[] = {
        {100, 150, "Gained '50' Experience.|PALEGREEN", 150},
        {150, 120.5f, "Cost '-29.5' Experience.|DISABLE", 120},
        {120, 120, "", 120},
        // Above 2^24 the float cannot tell 16777217 from 16777216: no line, the float is kept.
        {16777217, 16777216.0f, "", 16777216},
        {16777216, 16777218.0f, "Gained '2' Experience.|PALEGREEN", 16777218},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored);
        chat->lines.clear();
        own->data->SExperience.Min = r.stored;
        PlayerUpdateExperienceResponse m;
        m.CurrentExperience = r.sent;
        Feed(m);
        // An empty text in the row means that chat must stay silent. Otherwise the text follows
        // the prefix the chat double writes for bubble 65535 with no bubble text.
        if (r.line.empty())
            EXPECT_TRUE(chat->lines.empty());
        else
            EXPECT_EQ(chat->lines, Strings{"bubble 65535 [] " + r.line});
        EXPECT_EQ(own->data->SExperience.Min, r.kept);
    }
}

TEST_F(CombatHandlers, ALevelUpKeepsTheServersPointsAndAStatUpGoesToTheRules) {
    // Starts one below the level in the message, so the check for 10 shows that the value was
    // really stored.
    own->data->Level = 9;
    PlayerRequireLevelUpResponse up;
    up.Level = 10;
    up.StatsPoint = 3;
    up.SkillPoint = 7;
    up.IsInitNowLevel = true;
    Feed(up);
    EXPECT_EQ(own->calls.back(), "LEVELUP init");
    EXPECT_EQ(own->data->Level, 10);
    EXPECT_EQ(own->data->StatsPoints, 3);
    EXPECT_EQ(own->data->SkillPoints, 7u);
    EXPECT_EQ(chat->lines,
              Strings{"bubble 65535 [] Congratulation you reach level '10' ! You may distribute "
                      "the new stat points.|PALEGREEN"});
    PlayerRequireStatsUpResponse stat;
    stat.Stats.Pow = 2;
    Feed(stat);
    // The Pow of 2 travels on in the call to the own player, which is why the recorded text ends
    // in 2.
    EXPECT_EQ(own->calls.back(), "STATSUP 2");
}

TEST_F(CombatHandlers, GesturesShowOnlyInPeaceForKnownGesturesOfStandingPlayers) {
    struct Row {
        bool peaceZone;
        std::int32_t actState;
        std::uint16_t gesture;
        ActionEnums action;
        bool shown;
    };
    // Rows two to five each change something in the first. An actState of 4 is enough outside a
    // peace zone; with 0 it is not. Gesture 9 is refused even in peace, and so is a known gesture
    // while the avatar is falling.
    const Row rows[] = {
        {true, 0, 2, ActionEnums::GLAT_IDLE, true},     {false, 4, 2, ActionEnums::GLAT_MOVE, true},
        {false, 0, 2, ActionEnums::GLAT_IDLE, false},   {true, 0, 9, ActionEnums::GLAT_IDLE, false},
        {true, 0, 2, ActionEnums::GLAT_FALLING, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.peaceZone) + " " + std::to_string(r.actState) + " " +
                     std::to_string(r.gesture));
        // A fresh map for each row, so that no setting of the row before is left in it.
        handler->currentMap.emplace();
        handler->currentMap->peaceZone = r.peaceZone;
        avatar->actState = r.actState;
        avatar->action = r.action;
        avatar->calls.clear();
        PlayerRequireGestureBroadcastResponse m;
        m.ClientId = 2;
        m.Id = r.gesture;
        Feed(m);
        if (r.shown)
            EXPECT_EQ(avatar->calls, (Strings{"SetGesture 2", "TurnAction 8"}));
        else
            EXPECT_TRUE(avatar->calls.empty());
    }
}

}  // namespace
