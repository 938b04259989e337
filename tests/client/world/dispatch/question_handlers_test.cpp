/*
 * Feeds server responses about skill checks and question items to the client and checks what they
 * leave on the own player and on another player's avatar. The fixture adds the own player before
 * each test, and a second player appears by feeding a drop message and looking its id up in the
 * handler. Question state is read from the rule engine for the own player and from CharData for
 * the avatar. Client id 1 is the own player, 2 the avatar, and 7 is an id that no test drops.
 */
#include <gtest/gtest.h>

#include "protocol/messages/messages.h"
#include "tests/client/world/actors/actors_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::ItemQuestionTypeEnum;
using ZOR::Mobile::Enumerators::SkillCheckEnum;
using ZOR::Mobile::GameModels::Item::ItemQuestionFact;

// MobGen is set to true so that a test can tell a copy of selected fields from a copy of the whole
// fact.
ItemQuestionFact Question(ItemQuestionTypeEnum type, float time, std::uint16_t p1,
                          std::uint16_t p2) {
    ItemQuestionFact fact;
    fact.Type = type;
    fact.Time = time;
    fact.Param1 = p1;
    fact.Param2 = p2;
    fact.MobGen = true;
    return fact;
}

PlayerItemQuestionBroadcastResponse QuestionOn(std::uint16_t id, ItemQuestionFact fact) {
    PlayerItemQuestionBroadcastResponse m;
    m.ClientId = id;
    m.ItemQuestionFact = fact;
    return m;
}

class QuestionHandlers : public fixtures::Actors {
protected:
    QuestionHandlers() { own = AddOwn(); }

    // Returns null when the handler has no player under the id after the message, so callers
    // assert on the result before using it.
    world::PlayerControllerClient* DropAvatar(std::uint16_t id) {
        DropPlayerDataResponse m;
        m.ClientId = id;
        m.Name = "Other" + std::to_string(id);
        m.Class = ZOR::Mobile::Enumerators::CharacterClassEnum::ArcherFemale;
        m.School = ZOR::Mobile::Enumerators::SchoolEnum::SacredGate;
        m.HP = ZOR::Mobile::GameModels::PAData{100, 100};
        m.Level = 12;
        Feed(m);
        world::Unit* unit = handler->GetPlayer(id);
        return unit ? unit->GetComponent<world::PlayerControllerClient>() : nullptr;
    }

    doubles::RecordingLocalPlayer* own = nullptr;
};

TEST_F(QuestionHandlers, ASkillCheckAnswerEndsTheOwnCastOnlyWhenItIsOk) {
    struct Row {
        SkillCheckEnum flag;
        ActionEnums before, after;
    };
    // The flag alone does not decide: OK turns a running skill into idle but leaves an attack
    // alone, and a delay refusal leaves the skill running.
    const Row rows[] = {
        {SkillCheckEnum::EMSKILL_OK, ActionEnums::GLAT_SKILL, ActionEnums::GLAT_IDLE},
        {SkillCheckEnum::EMSKILL_OK, ActionEnums::GLAT_ATTACK, ActionEnums::GLAT_ATTACK},
        {SkillCheckEnum::EMSKILL_DELAYTIME, ActionEnums::GLAT_SKILL, ActionEnums::GLAT_SKILL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.flag));
        own->action = row.before;
        PlayerRequireSkillResponse m;
        m.SkillCheckFlag = row.flag;
        Feed(m);
        EXPECT_EQ(own->action, row.after);
    }
    // Two rows expect no change, which an unhandled message would also give, so the log is
    // searched as well.
    EXPECT_FALSE(log.Contains("NOT REGISTERED"));
}

TEST_F(QuestionHandlers, AQuestionItemStartsAndEndsOnTheOwnRuleEngine) {
    Feed(QuestionOn(1, Question(ItemQuestionTypeEnum::QUESTION_CRAZY, 30, 20, 40)));
    const ItemQuestionFact& state = own->logic.ItemQuestionFact;
    EXPECT_EQ(state.Type, ItemQuestionTypeEnum::QUESTION_CRAZY);
    EXPECT_FLOAT_EQ(state.Time, 30);
    EXPECT_EQ(state.Param1, 20);
    EXPECT_EQ(state.Param2, 40);
    // The message's MobGen is not one of the four fields taken.
    EXPECT_FALSE(state.MobGen);
    Feed(PlayerItemQuestionEndBroadcastResponse(1));
    EXPECT_FALSE(own->logic.ItemQuestionFact.IsActive());
}

TEST_F(QuestionHandlers, AQuestionItemOnAnotherPlayerActsOnItsSpeedUntilItEnds) {
    world::PlayerControllerClient* avatar = DropAvatar(2);
    ASSERT_NE(avatar, nullptr);
    // One frame runs before the base speed is read, so a change made in that frame is not counted
    // as the item's effect.
    stepper.Step();
    const float baseMove = avatar->SkillMove;
    Feed(QuestionOn(2, Question(ItemQuestionTypeEnum::QUESTION_SPEED_UP, 30, 50, 0)));
    ASSERT_TRUE(avatar->CharData->ItemQuestionFact);
    EXPECT_EQ(avatar->CharData->ItemQuestionFact->Type, ItemQuestionTypeEnum::QUESTION_SPEED_UP);
    // Param1 acts as hundredths added to the speed: 50 gives + 0.5.
    EXPECT_FLOAT_EQ(avatar->SkillMove, baseMove + 0.5f);
    // No frame is stepped between the message and the checks, so the speed has to fall back while
    // the message is handled.
    Feed(PlayerItemQuestionEndBroadcastResponse(2));
    EXPECT_FALSE(avatar->CharData->ItemQuestionFact->IsActive());
    EXPECT_FLOAT_EQ(avatar->SkillMove, baseMove);
}

TEST_F(QuestionHandlers, QuestionItemsOfPlayersNotInViewOrWithoutAFactChangeNothing) {
    world::PlayerControllerClient* avatar = DropAvatar(2);
    ASSERT_NE(avatar, nullptr);
    Feed(QuestionOn(7, Question(ItemQuestionTypeEnum::QUESTION_SPEED_UP, 30, 50, 0)),
         PlayerItemQuestionEndBroadcastResponse(7));
    // The avatar with id 2 exists, so here the missing fact is the only reason for nothing to
    // happen.
    PlayerItemQuestionBroadcastResponse empty;
    empty.ClientId = 2;
    Feed(empty);
    // An unset fact and an inactive one both count as no effect; testing the first keeps the
    // second from being read through nothing.
    EXPECT_FALSE(avatar->CharData->ItemQuestionFact &&
                 avatar->CharData->ItemQuestionFact->IsActive());
    EXPECT_FALSE(own->logic.ItemQuestionFact.IsActive());
    EXPECT_FALSE(log.Contains("NOT REGISTERED"));
}

}  // namespace
