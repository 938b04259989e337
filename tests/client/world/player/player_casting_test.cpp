/*
 * Runs skill casts end to end, from a hot-key slot through world::SkillData and the real player
 * controller to the recorded request. The constructor supplies an empty skill table and a hot-key
 * recorder before the casting component is added beside the player. SelfBuff then fills the table,
 * the learned skills and a slot, Select puts a target in place, and DoCastSkill reports OK or
 * INVALID while the sink shows whether a request went out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/definitions/skill_scrpt_table.h"
#include "tests/client/doubles/recording_skill_hotkeys.h"
#include "tests/client/world/player/player_fixture.h"
#include "world/actors/enemy_ai_controller.h"
#include "world/actors/player_controller_client.h"
#include "world/skills/skill_data.h"

namespace {

using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using ZOR::Mobile::GameEntitiesDTM::SkillObject;
using ZOR::Mobile::GameModels::SNativeID;
using Result = world::PlayerAttackSkillActionEnum;

// The real own character casting through the real casting component beside it.
class PlayerCasting : public fixtures::Player {
protected:
    PlayerCasting() {
        table = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
        table->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
        hotkeys = services->AddComponent<doubles::RecordingSkillHotkeys>();
        world::ISkillHotkeys::Instance.Set(hotkeys);
        MakePlayer();
        casting = player->gameObject().AddComponent<world::SkillData>();
        // By the end of this step the casting component has announced itself to the hot keys,
        // which the first test checks through hotkeys->caster.
        stepper.Step();
    }
    // The instance is global and would otherwise keep pointing at this test's recorder.
    ~PlayerCasting() override { world::ISkillHotkeys::Instance.Reset(); }

    // A self buff in the table, learned, in a hot-key slot.
    doubles::RecordingSkillSlot& SelfBuff() {
        auto skill = std::make_shared<SkillObject>();
        skill->data = SNativeID(3, 1);
        skill->animationKey = "Buff";
        skill->skillTarget = SkillTargetEnum::TAR_SELF;
        skill->skillArea = SkillAreaEnum::SELF;
        skill->skillSide = SkillSideEnum::OUR;
        // Ends up as the slot's delay of 4 once the cast succeeds.
        skill->skillApplySettings.dataLevel[0].delayTime = 4;
        table->database->skillObjectList.push_back(skill);
        player->CharData->ExpSkills.push_back({skill->data, 0});
        // The slot is given a bare pointer below, so shared ownership is kept here for the length
        // of the test.
        definitions.push_back(skill);
        return hotkeys->AddSlot(skill.get());
    }

    // A selected target object carrying the given component.
    template <class Actor>
    Actor* Select(CrowType crow) {
        auto* object = engine::GameObject::Create("target");
        auto* actor = object->AddComponent<Actor>();
        // A later call replaces the selection but leaves the earlier object alive, so a test can
        // still use both actors.
        follow->enemy = engine::Ref<engine::GameObject>(object);
        follow->crowType = crow;
        clicker->hasTarget = true;
        return actor;
    }

    ZOR::Mobile::GameEntitiesDTM::SkillScrptTable* table = nullptr;
    doubles::RecordingSkillHotkeys* hotkeys = nullptr;
    world::SkillData* casting = nullptr;
    std::vector<std::shared_ptr<SkillObject>> definitions;
};

TEST_F(PlayerCasting, AHotKeyPressCastsThroughTheControllerAndSendsItsTargetList) {
    EXPECT_EQ(hotkeys->caster, casting);
    world::ISkillCaster* caster = player->GetComponent<world::ISkillCaster>();
    // Compared as ISkillCaster pointers: the interface found on the object has to be the
    // controller itself.
    ASSERT_EQ(caster, static_cast<world::ISkillCaster*>(player));
    auto& slot = SelfBuff();

    EXPECT_EQ(casting->DoCastSkill(&slot), Result::OK);
    EXPECT_EQ(player->ActiveSkill, SNativeID(3, 1));
    EXPECT_EQ(player->Action, ZOR::Mobile::Enumerators::ActionEnums::GLAT_SKILL);
    EXPECT_EQ(slot.delay, 4);
    // The list selection filled is the one the request carries.
    EXPECT_EQ(&caster->SkillTargets(), &player->skillTargets_);
    EXPECT_EQ(player->skillTargets_.TargetNum, 1);
    ASSERT_EQ(sink.skills.size(), 1u);
    const auto& request = sink.skills[0];
    EXPECT_EQ(request.SkillID, SNativeID(3, 1));
    ASSERT_TRUE(request.TargetIDS.has_value());
    ASSERT_EQ(request.TargetIDS->size(), 1u);
    EXPECT_EQ((*request.TargetIDS)[0].Crow, CrowType::CROWPC);
    // A self buff targets the caster, so the single entry carries the player's own id.
    EXPECT_EQ((*request.TargetIDS)[0].Id, handler->clientId);

    // A second press during the cast only tells the player.
    EXPECT_EQ(casting->DoCastSkill(&slot), Result::OK);
    EXPECT_EQ(sink.skills.size(), 1u);
    EXPECT_EQ(hud->feedback.back(), std::string(world::SkillData::AlreadyCastingText) + "|DISABLE");
}

TEST_F(PlayerCasting, ASelectedTargetAtZeroHpRefusesEvenASelfBuff) {
    auto& slot = SelfBuff();
    auto* monster = Select<world::EnemyAiController>(CrowType::CROWMOB);
    monster->NowHP = 0;
    EXPECT_TRUE(player->IsEnemyDead());
    // The buff needs no enemy, yet a dead one in the selection blocks the cast.
    EXPECT_EQ(casting->DoCastSkill(&slot), Result::INVALID);
    EXPECT_TRUE(sink.skills.empty());
    monster->NowHP = 7;
    EXPECT_FALSE(player->IsEnemyDead());

    auto* avatar = Select<world::PlayerControllerClient>(CrowType::CROWPC);
    // CharData has to hold a value before its HP can be set.
    avatar->CharData.emplace();
    avatar->CharData->HP = ZOR::Mobile::GameModels::PAData(0, 80);
    EXPECT_TRUE(player->IsEnemyDead());
    EXPECT_EQ(casting->DoCastSkill(&slot), Result::INVALID);
    avatar->CharData->HP = ZOR::Mobile::GameModels::PAData(30, 80);
    EXPECT_FALSE(player->IsEnemyDead());
    // First cast to get through in this test, so the sink holds exactly one request.
    EXPECT_EQ(casting->DoCastSkill(&slot), Result::OK);
    EXPECT_EQ(sink.skills.size(), 1u);

    // The target panel reads the same gauges.
    hudLink->calls.clear();
    clicker->TargetHealthDisplay(CrowType::CROWPC, avatar->gameObject());
    clicker->TargetHealthDisplay(CrowType::CROWMOB, monster->gameObject());
    // The avatar's pair is current and maximum health, 30 of 80. Only NowHP was set on the
    // monster, hence 7 of 0.
    EXPECT_EQ(hudLink->calls,
              (std::vector<std::string>{"TargetPanel player  30/80", "TargetPanel monster  7/0"}));
}

}  // namespace
