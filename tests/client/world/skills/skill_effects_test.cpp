/*
 * Checks where a skill's effect copies are placed, when they are replaced or removed, and how buff
 * icons count down. The fixture builds the singleton with what it needs around it: templates, a
 * tagged icon row, attachment points and an animator. A test fills the skill's effect lists, casts
 * and steps time, then counts the children at the points and the copies booked in previousEffects
 * under the skill's key. An own cast is tracked while its clip plays, and leaving the skill action
 * in that time cancels copies, so the player's action matters as much as the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "models/assets/effect_client_spawner.h"
#include "tests/client/doubles/recording_effect_containers.h"
#include "tests/client/world/skills/skill_fixture.h"
#include "world/skills/skill_special.h"

namespace {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using ZOR::Mobile::GameEntitiesDTM::EffectsData;
using ZOR::Mobile::GameEntitiesDTM::EnemyEffectsData;
using Point = world::IPlayerEffectContainers::Point;

const char* const kSpark = "Effects/Spark";

// The effects singleton with the own player (attachment points, an animator playing one cast
// clip) as the HUD's player object, a buff icon template of three images and the icon row.
class Effects : public fixtures::Skills {
public:
    Effects() {
        engine::Resources::RegisterTemplate(kSpark, engine::ObjectTemplate("Spark", nullptr));
        // The order of the images counts: the root comes first, then the icon, then the countdown,
        // and the tests read them as 0, 1 and 2.
        engine::Resources::RegisterTemplate(
            "UI/BuffIcon", engine::ObjectTemplate("BuffIcon", [](engine::GameObject& icon) {
                icon.AddComponent<engine::Image>();
                engine::GameObject::Create("icon", &icon.transform())
                    ->AddComponent<engine::Image>();
                engine::GameObject::Create("countdown", &icon.transform())
                    ->AddComponent<engine::Image>();
            }));
        // The row carries the tag that marks it as the place for icons and stands ready before the
        // singleton is made.
        row = engine::GameObject::Create("BuffRow");
        row->SetTag(world::SkillSpecial::BuffsTag);
        special = engine::GameObject::Create("SkillSpecial")->AddComponent<world::SkillSpecial>();
        special->buffIndicatorTemplate = "UI/BuffIcon";
        points = player->AddComponent<doubles::RecordingEffectContainers>();
        animator = player->AddComponent<engine::Animator>();
        // Long enough that a cast is still tracked when the tests start walking; a test about a
        // finished clip sets a shorter one.
        PlayClip(10);
        hud->coordinate = &player->transform();
        skill = &Define(1, SkillTargetEnum::TAR_SPEC, SkillAreaEnum::SELF, SkillSideEnum::ENEMY);
        skill->IconSource = "Icons/Skill1";
        // Lets the new components start before the test body uses them.
        stepper.Step();
    }

    // Swaps in a controller with a single state, so the animator can be playing nothing but this
    // clip. Call it before the cast whose tracking it should limit.
    void PlayClip(float length) {
        animator->SetRuntimeAnimatorController(engine::RuntimeAnimatorController::FromJson(
            R"({"layers": [{"name": "Base", "states": [{"name": "Cast", "clip": {"name": "cast",
                "length": )" +
            std::to_string(length) + "}}]}]}"));
    }

    // Leaves the placement flags at their defaults; the test picks the points.
    static EffectsData OnCaster(float lifetime) {
        EffectsData e;
        e.effect = kSpark;
        e.effectLifetime = lifetime;
        return e;
    }

    std::size_t ChildrenOf(Point p) const {
        return points->EffectContainer(p)->gameObject().childCount();
    }
    // Counts booked entries whether or not their objects still exist, and gives 0 for a skill that
    // has no entry. Compare it with Live to tell bookkeeping from real copies.
    std::size_t Book(const SkillObject& s) const {
        const auto found = special->previousEffects.find(world::SkillSpecial::KeyOf(s.data));
        return found == special->previousEffects.end() ? 0 : found->second.size();
    }
    // Live copies, wherever they are.
    std::size_t Live(const SkillObject& s) const {
        const auto found = special->previousEffects.find(world::SkillSpecial::KeyOf(s.data));
        if (found == special->previousEffects.end())
            return 0;
        std::size_t n = 0;
        // A destroyed object can linger until the step ends, so one that is waiting to go is not
        // counted.
        for (const auto& e : found->second)
            n += e && !e->isPendingDestroy() ? 1 : 0;
        return n;
    }
    // The action is set first because tracking ends as soon as the player is doing something else.
    // The last argument asks for the caster's own copies as well as the target's.
    void Cast(const SkillObject& s, engine::GameObject* target = nullptr) {
        own->action = ActionEnums::GLAT_SKILL;
        special->SkillSpecialEffect(s.data, player, target, true);
    }

    engine::GameObject* row = nullptr;
    world::SkillSpecial* special = nullptr;
    doubles::RecordingEffectContainers* points = nullptr;
    engine::Animator* animator = nullptr;
    SkillObject* skill = nullptr;
};

// One effect may ask for several places and gets one copy for each that applies to the caster.
TEST_F(Effects, OwnCastPlacesCopiesOnItsPointsInFrontAndOnTheSword) {
    player->transform().SetPosition({1, 0, 0});
    auto e = OnCaster(5);
    e.head = e.floor = e.nonParent = e.swordEffect = true;
    e.distance = 2;
    e.npOffsetY = 1;
    skill->OnPlayerSkillEffect = {e};

    Cast(*skill);
    EXPECT_EQ(ChildrenOf(Point::head), 1u);
    EXPECT_EQ(ChildrenOf(Point::floor), 1u);
    EXPECT_EQ(ChildrenOf(Point::rightHand), 0u);
    EXPECT_EQ(ChildrenOf(Point::sword), 0u);  // not a swordsman
    ASSERT_EQ(Book(*skill), 3u);
    // Copies are booked in the order head, floor, free, so index 2 is the one without a parent. It
    // stands 2 ahead of the player at x = 1 and 1 up: {1, 1, 2}.
    const auto& free = special->previousEffects.begin()->second[2];
    EXPECT_EQ(free->transform().parent(), nullptr);
    EXPECT_EQ(free->transform().position(), (engine::Vector3{1, 1, 2}));

    player->GetComponent<world::Unit>()->charClass = CharacterClassEnum::SwordsmanMale;
    Cast(*skill);
    EXPECT_EQ(ChildrenOf(Point::sword), 1u);
    // 3 from the first cast and 4 from the second, now with the sword. Without canBeDestroy the
    // earlier copies stay.
    EXPECT_EQ(Book(*skill), 7u);
}

// With canBeDestroy each new copy removes the one before it, even within one effect. Of head,
// floor, right hand and left hand, the last placed survives.
TEST_F(Effects, ReplacingCopiesLeaveOnlyTheLastOneOnTheOwnPlayer) {
    auto first = OnCaster(5);
    first.head = first.floor = first.canBeDestroy = true;
    auto second = OnCaster(5);
    second.rightHand = second.leftHand = second.canBeDestroy = true;
    skill->OnPlayerSkillEffect = {first, second};
    Cast(*skill);
    // Removed copies leave their parents only once the step has run, so the children are counted
    // after it.
    stepper.Step();
    EXPECT_EQ(Book(*skill), 1u);
    EXPECT_EQ(ChildrenOf(Point::head) + ChildrenOf(Point::floor) + ChildrenOf(Point::rightHand),
              0u);
    EXPECT_EQ(ChildrenOf(Point::leftHand), 1u);
}

// The same flag that replaces copies on the own player has no such effect for another player's
// cast.
TEST_F(Effects, AnAvatarsCopiesNeverReplaceAndSitOnItsSpawner) {
    auto* avatar = AddPlayer(2, {0, 0, 10});
    auto* spawner =
        avatar->gameObject().AddComponent<ZOR::Mobile::GameModels::EffectClientSpawner>();
    auto* head = engine::GameObject::Create("head", &avatar->transform());
    // Only the head point is set, which makes the floor copy fall back to standing free.
    spawner->headEffectContainer = &head->transform();
    auto e = OnCaster(5);
    e.head = e.floor = e.canBeDestroy = e.nonParent = true;
    e.distance = 3;
    skill->OnPlayerSkillEffect = {e, e};
    special->SkillSpecialEffect(skill->data, &avatar->gameObject(), nullptr, true);
    stepper.Step();
    // Two effects with three places each make 6, and the live count agrees that none was removed.
    EXPECT_EQ(Book(*skill), 6u);
    EXPECT_EQ(Live(*skill), 6u);
    EXPECT_EQ(head->childCount(), 2u);
    // No floor point: those copies stand free.
    EXPECT_EQ(special->previousEffects.begin()->second[1]->transform().parent(), nullptr);
    // The avatar stands at z = 10 and the effect asks for 3 ahead, hence 13.
    EXPECT_EQ(special->previousEffects.begin()->second[2]->transform().position(),
              (engine::Vector3{0, 0, 13}));
}

// The points on a target are children found by name, and monsters use other names than players do.
// The names built here must keep their beginnings or no copy finds its place.
TEST_F(Effects, TargetCopiesGoToTheBodyAndFloorChildrenByKind) {
    auto* monster = AddMonster(10, {5, 0, 0});
    auto* body = engine::GameObject::Create("EnemyMainBody_Gum(Clone)", &monster->transform());
    auto* floor = engine::GameObject::Create("EnemyFloor_Gum(Clone)", &monster->transform());
    auto* avatar = AddPlayer(2, {0, 0, 10});
    auto* playerBody = engine::GameObject::Create("MainBodyGum", &avatar->transform());
    auto* playerFloor = engine::GameObject::Create("FloorGum", &avatar->transform());
    EnemyEffectsData e;
    e.effect = kSpark;
    e.enemyMainBody = e.enemyFloor = true;
    e.effectLifetime = 5;
    skill->OnEnemySkillEffect = {e};

    // False leaves out the caster's effects, so just the target's list is used.
    special->SkillSpecialEffect(skill->data, player, &monster->gameObject(), false);
    special->SkillSpecialEffect(skill->data, player, &avatar->gameObject(), false);
    EXPECT_EQ(body->childCount(), 1u);
    EXPECT_EQ(floor->childCount(), 1u);
    EXPECT_EQ(playerBody->childCount(), 1u);
    EXPECT_EQ(playerFloor->childCount(), 1u);
    // Without the flag the caster gets nothing.
    EXPECT_EQ(Book(*skill), 4u);
}

TEST_F(Effects, ADelayedTargetCopyIsPlacedOnlyWhileTheCastIsTracked) {
    auto* monster = AddMonster(10, {5, 0, 0});
    EnemyEffectsData e;
    e.effect = kSpark;
    e.enemyNonParent = true;
    // The wait is longer than the first 0.9 seconds stepped below and shorter than the 1.1 reached
    // after the second.
    e.skillSpawnDelay = 1;
    e.effectLifetime = 5;
    skill->OnEnemySkillEffect = {e};

    Cast(*skill, &monster->gameObject());
    stepper.StepSeconds(0.9);
    EXPECT_EQ(Book(*skill), 0u);
    stepper.StepSeconds(0.2);
    ASSERT_EQ(Book(*skill), 1u);
    EXPECT_EQ(special->previousEffects.begin()->second[0]->transform().position(),
              (engine::Vector3{5, 0, 0}));

    // Walking ends the tracked cast before the delay is over.
    special->CancelSkillEffect(skill->data);
    Cast(*skill, &monster->gameObject());
    stepper.Step();
    own->action = ActionEnums::GLAT_MOVE;
    // Well past the delay of 1, so an empty book means that the copy was dropped and is not merely
    // late.
    stepper.StepSeconds(1.5);
    EXPECT_EQ(Book(*skill), 0u);
}

// Lifetimes of 1 and 3 seconds are looked at after 1.5: the first copy has left both its point and
// the book, the second is in both.
TEST_F(Effects, EachCopyLivesItsLifetimeAndStaysCancellableUntilThen) {
    skill->OnPlayerSkillEffect = {OnCaster(1), OnCaster(3)};
    skill->OnPlayerSkillEffect[0].head = true;
    skill->OnPlayerSkillEffect[1].floor = true;
    Cast(*skill);
    stepper.StepSeconds(1.5);
    EXPECT_EQ(ChildrenOf(Point::head), 0u);
    EXPECT_EQ(ChildrenOf(Point::floor), 1u);
    EXPECT_EQ(Book(*skill), 1u);
    // The longer copy goes with the walk although the shorter one's life has ended.
    own->action = ActionEnums::GLAT_MOVE;
    // Once the action is no longer the skill, the tracked cast ends and takes the remaining copy
    // along, well before its 3 seconds are up.
    stepper.StepFrames(2);
    EXPECT_EQ(ChildrenOf(Point::floor), 0u);
    EXPECT_EQ(Book(*skill), 0u);
    EXPECT_FALSE(special->isCastingSkill);
}

// Once the clip has run out the cast is no longer tracked, so walking cannot cancel its copies any
// more.
TEST_F(Effects, AFinishedClipLeavesTheEffectsToTheirLifetimes) {
    PlayClip(0.5f);
    skill->OnPlayerSkillEffect = {OnCaster(5)};
    skill->OnPlayerSkillEffect[0].head = true;
    Cast(*skill);
    stepper.StepSeconds(1.2);
    EXPECT_FALSE(special->isCastingSkill);
    // After the first cast the delay before reading the clip has changed to the later value.
    EXPECT_FLOAT_EQ(special->getAnimDelay, world::SkillSpecial::LaterAnimDelay);
    EXPECT_EQ(special->animClipName, "cast");
    own->action = ActionEnums::GLAT_MOVE;
    stepper.StepFrames(2);
    EXPECT_EQ(ChildrenOf(Point::head), 1u);
    // 1.2 and 4 seconds and the two frames pass the lifetime of 5, which alone removes the copy.
    stepper.StepSeconds(4);
    EXPECT_EQ(ChildrenOf(Point::head), 0u);
}

// Only one cast id is remembered, and a later cast by anybody overwrites it. Walking therefore
// removes the avatar's copy and leaves the own one standing.
TEST_F(Effects, WalkingCancelsTheLastCastIdWhoeverCastIt) {
    auto& other = Define(2, SkillTargetEnum::TAR_SPEC, SkillAreaEnum::SELF, SkillSideEnum::ENEMY);
    auto* avatar = AddPlayer(2, {0, 0, 10});
    avatar->gameObject().AddComponent<ZOR::Mobile::GameModels::EffectClientSpawner>();
    skill->OnPlayerSkillEffect = {OnCaster(5)};
    skill->OnPlayerSkillEffect[0].head = true;
    other.OnPlayerSkillEffect = {OnCaster(5)};
    other.OnPlayerSkillEffect[0].head = true;
    Cast(*skill);
    special->SkillSpecialEffect(other.data, &avatar->gameObject(), nullptr, true);
    own->action = ActionEnums::GLAT_MOVE;
    stepper.StepFrames(2);
    EXPECT_EQ(Live(*skill), 1u);
    EXPECT_EQ(Book(other), 0u);
}

// The hiding flag covers the copies of caster and targets alike, while buff icons take a separate
// path that does not look at it.
TEST_F(Effects, HiddenEffectsShowNothingWhileBuffIconsStillAppear) {
    auto* monster = AddMonster(10, {5, 0, 0});
    auto* body = engine::GameObject::Create("EnemyMainBody_Gum(Clone)", &monster->transform());
    skill->OnPlayerSkillEffect = {OnCaster(5)};
    skill->OnPlayerSkillEffect[0].head = true;
    EnemyEffectsData e;
    e.effect = kSpark;
    e.enemyMainBody = true;
    e.effectLifetime = 5;
    skill->OnEnemySkillEffect = {e};
    world::SkillTargetList list;
    list.TargetNum = 2;
    list.TargetInfoIDs[0].Crow = list.TargetInfoIDs[1].Crow = CrowType::CROWMOB;
    // Both entries name the same monster on purpose. Entries are not merged, so its body ends up
    // with 2 copies.
    list.TargetInfoIDs[0].Id = list.TargetInfoIDs[1].Id = 10;
    // Marks the unused entries as empty with the id for none.
    for (std::size_t i = 2; i < list.TargetInfoIDs.size(); ++i)
        list.TargetInfoIDs[i].Id = 0xFFFF;

    special->SpawnCastEffects(skill->data, *player, list, true);
    special->InitiateBuffIcon(skill->data, 5);
    EXPECT_EQ(Book(*skill), 0u);
    EXPECT_EQ(row->childCount(), 1u);

    // Shown: the caster's copy once, one copy per listed target.
    special->SpawnCastEffects(skill->data, *player, list, false);
    EXPECT_EQ(ChildrenOf(Point::head), 1u);
    EXPECT_EQ(body->childCount(), 2u);
}

// With a length of 10, yellow replaces green between 67 and 63 percent left, and red replaces
// yellow between 32 and 28 percent.
TEST_F(Effects, BuffIconCountsDownFromGreenThroughYellowToRed) {
    special->InitiateBuffIcon(skill->data, 10);
    ASSERT_EQ(row->childCount(), 1u);
    engine::GameObject* icon = row->GetChild(0);
    const auto images = icon->GetComponentsInChildren<engine::Image>(true);
    EXPECT_EQ(images[1]->sprite, "Icons/Skill1");
    engine::Image* countdown = images[2];
    const engine::Color green{0, 1, 0, 1};
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const engine::Color red{1, 0, 0, 1};
    struct Mark {
        double at;
        engine::Color colour;
    };
    double now = 0;
    for (const Mark& m : {Mark{3.3, green}, Mark{3.7, yellow}, Mark{6.8, yellow}, Mark{7.2, red}}) {
        // The marks are times since the start, so just the difference is stepped: 3.3, then 0.4,
        // 3.1 and 0.4.
        stepper.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(countdown->color, m.colour) << m.at;
        // The slack allows for time advancing in whole steps.
        EXPECT_NEAR(countdown->fillAmount(), 1 - m.at / 10, 0.05) << m.at;
    }
    // 7.2 and 3 make 10.2, past the end, so the icon has removed itself.
    stepper.StepSeconds(3);
    EXPECT_EQ(row->childCount(), 0u);
}

// After 8 of 10 seconds the icon would be red and a fifth full. Green and nearly full afterwards
// shows a new countdown, not a continued one.
TEST_F(Effects, TheSameEffectAgainRestartsItsIconFull) {
    special->InitiateBuffIcon(skill->data, 10);
    stepper.StepSeconds(8);
    // A reference that turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::GameObject> old = row->GetChild(0);
    special->InitiateBuffIcon(skill->data, 10);
    stepper.Step();
    EXPECT_FALSE(old);
    ASSERT_EQ(row->childCount(), 1u);
    const auto images = row->GetChild(0)->GetComponentsInChildren<engine::Image>(true);
    EXPECT_EQ(images[2]->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_GT(images[2]->fillAmount(), 0.95f);
}

// A length of zero must not leave an icon behind; two frames are enough for it to be gone.
TEST_F(Effects, AnIconWithoutDurationGoesAtOnce) {
    special->InitiateBuffIcon(skill->data, 0);
    stepper.StepFrames(2);
    EXPECT_EQ(row->childCount(), 0u);
}

// The first instance stays in place, and the newcomer is destroyed within a step without taking
// over the shared pointer.
TEST_F(Effects, ALaterSingletonRemovesItself) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<world::SkillSpecial>();
    engine::Ref<world::SkillSpecial> ref = second;
    stepper.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world::SkillSpecial::instance.get(), special);
}

}  // namespace
