/*
 * Checks what one press of a skill slot leads to: a cast, a walk or a refusal, along with the
 * feedback on the HUD and the calls to the controller. Most of it is a table in which a row alters
 * the ready-to-cast scene of the fixture, and one parameterised test presses the slot and compares
 * the outcome. The tests after the table cover retries while walking, the cool-down sweep, facing
 * and start-up. Retries run inside the stepper's steps, so the order of scene changes and steps
 * decides what those tests see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/physics/box_collider.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/rect_transform.h"
#include "tests/client/world/skills/skill_fixture.h"
#include "tests/engine/ui_screen.h"

namespace {

using world::PlayerAttackSkillActionEnum;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillAttackTypeEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;
using R = PlayerAttackSkillActionEnum;

// A single-target enemy skill (target range 5) on a hot-key slot, and a monster of body radius
// 1 selected 5 units away: reach is the whole part of 0.9 + 1 + 5, so casts reach 8 units.
class Casting : public fixtures::Skills {
public:
    // The skill has to exist before the slot that carries it, and the monster before it can be
    // selected. Left as it is, this scene casts, so a situation changes just what it is about.
    Casting() {
        skill = &Define(1, SkillTargetEnum::TAR_SPEC, SkillAreaEnum::SELF, SkillSideEnum::ENEMY);
        slot = &hotkeys->AddSlot(skill);
        monster = AddMonster(10, {5, 0, 0});
        caster->Select(&monster->gameObject(), CrowType::CROWMOB);
    }

    // Edits the defined skill in place, so the slot already made with it sees the new kind as
    // well.
    void MakeSelfBuff() {
        skill->skillTarget = SkillTargetEnum::TAR_SELF;
        skill->skillArea = SkillAreaEnum::SELF;
        skill->skillSide = SkillSideEnum::OUR;
    }

    // Stands between the caster at the origin and the monster at x = 5. The box is 1 thick and so
    // fills x from 2 to 3. The tag decides whether it blocks: untagged it stops the cast, as
    // "Enemy" or "EnvPlayer" it does not.
    engine::BoxCollider* Wall(std::string tag = "Untagged") {
        auto* wall = engine::GameObject::Create("wall");
        wall->SetTag(std::move(tag));
        wall->transform().SetPosition({2.5f, 0, 0});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 4, 4});
        return box;
    }

    SkillObject* skill = nullptr;
    doubles::RecordingSkillSlot* slot = nullptr;
    doubles::SizedCrow* monster = nullptr;
};

// One row of the table: a change to the scene and everything the press must then produce.
struct Situation {
    const char* name;
    // The slot pointer comes by reference so that a row can replace the pressed slot itself, as
    // NoSlot does with null.
    std::function<void(Casting&, world::ISkillSlot*&)> arrange;
    R result;
    std::vector<std::string> feedback;
    std::vector<std::string> calls;  // what the controller was told: the skill action sends
    // Expected toMove after the press. It is separate from the result because an attempt without a
    // path also returns MOVE but leaves the player standing.
    bool walking = false;
};

// Lets the test framework print a row by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const Situation& s) {
    return os << s.name;
}

// The turn to idle comes before the checks on cool-down, weapon, MP and sight, and the skill
// action comes after them. A refusal that lists kIdle alone therefore got past the early checks,
// while an empty list means it stopped before any call.
const std::string kIdle = "TurnAction GLAT_IDLE";
const std::string kCast = "TurnAction GLAT_SKILL";

// Rows with the same result can still differ in how far the attempt got, so the calls matter as
// much as the result. Keep both exact when adding a row.
const Situation kSituations[] = {
    {"CastsOnTheSelectedMonster", [](Casting&, world::ISkillSlot*&) {}, R::OK, {}, {kIdle, kCast}},
    {"AttackDisableSwallowsTheAttempt",
     [](Casting& f, auto&) { f.skills->attackDisable = true; },
     R::OK,
     {},
     {}},
    {"DeadTargetRefusesEvenASelfBuff",
     [](Casting& f, auto&) {
         // A self buff casts with nothing selected, as the last row shows, so the refusal here
         // comes from the dead selection alone.
         f.MakeSelfBuff();
         f.caster->selectedDead = true;
     },
     R::INVALID,
     {},
     {}},
    {"NoSlot", [](Casting&, world::ISkillSlot*& s) { s = nullptr; }, R::INVALID, {}, {}},
    {"SlotWithoutDisplay",
     [](Casting& f, auto&) { f.slot->display = nullptr; },
     R::INVALID,
     {},
     {}},
    {"SlotWithoutSkill", [](Casting& f, auto&) { f.slot->skill = nullptr; }, R::INVALID, {}, {}},
    {"SkillWithAnInvalidId",
     [](Casting& f, auto&) { f.skill->data.MainId = 0xFFFF; },
     R::INVALID,
     {},
     {}},
    {"NoStatistics", [](Casting& f, auto&) { f.caster->statistics = false; }, R::INVALID, {}, {}},
    {"BodyNotValid", [](Casting& f, auto&) { f.caster->validBody = false; }, R::INVALID, {}, {}},
    {"Stunned", [](Casting& f, auto&) { f.caster->logic.IsStateStun = true; }, R::INVALID, {}, {}},
    {"Passenger",
     [](Casting& f, auto&) { f.caster->logic.IsPassenger = true; },
     R::INVALID,
     {},
     {}},
    {"OnAVehicle", [](Casting& f, auto&) { f.caster->logic.IsVehicle = true; }, R::INVALID, {}, {}},
    {"NotLearned",
     [](Casting& f, auto&) { f.caster->logic.CharData->ExpSkills.clear(); },
     R::INVALID,
     {},
     {}},
    {"ActiveDefenceSkillStandsInForLearning",
     [](Casting& f, auto&) {
         // The learned skills are emptied as in the row before. What lets the cast through is the
         // active defence skill carrying the same id as the pressed one.
         auto& logic = f.caster->logic;
         logic.CharData->ExpSkills.clear();
         logic.SDefenseSkill.isActive = true;
         logic.SDefenseSkill.skillID = f.skill->data;
     },
     R::OK,
     {},
     {kIdle, kCast}},
    {"NoTargetSelected",
     [](Casting& f, auto&) { f.caster->Select(nullptr, CrowType::CROWMOB); },
     R::INVALID,
     {"Select a target first.|DISABLE"},
     {}},
    {"SelectedObjectGone",
     [](Casting& f, auto&) { f.caster->selected = nullptr; },
     R::INVALID,
     {},
     {}},
    {"AlreadyCasting",
     [](Casting& f, auto&) { f.caster->action = ActionEnums::GLAT_SKILL; },
     R::OK,
     {"Already executing skill action.|DISABLE"},
     {}},
    {"CoolDownRunning",
     [](Casting& f, auto&) {
         // An entry for this skill's id with time left is enough to refuse; the slot's own delay
         // is not touched here.
         f.caster->logic.MapSkillDelay.push_back({f.skill->data, 3});
     },
     R::INVALID,
     {"Not ready yet.|DISABLE"},
     {kIdle}},
    {"WrongWeaponNamesTheKind",
     [](Casting& f, auto&) { f.skill->useRightItem = SkillAttackTypeEnum::SKILLATT_BOW; },
     R::INVALID,
     {"Needs SKILLATT_BOW.|DISABLE"},
     {kIdle}},
    {"NotEnoughMp",
     [](Casting& f, auto&) { f.skill->skillApplySettings.dataLevel[0].useMP = 200; },
     R::INVALID,
     {"Not enough MP.|DISABLE"},
     {kIdle}},
    {"NotEnoughSpStillCasts",
     [](Casting& f, auto&) { f.skill->skillApplySettings.dataLevel[0].useSP = 200; },
     R::OK,
     {},
     {kIdle, kCast}},
    {"SkillsProhibitedRefuseSilently",
     [](Casting& f, auto&) { f.caster->logic.IsProhibitSkill = true; },
     R::INVALID,
     {},
     {kIdle}},
    {"TargetAtReachPlusTwoCasts",
     [](Casting& f, auto&) {
         // 0.9 + 1 + 5 = 6.9 is cut to 6, and 2 more are allowed, so a distance of exactly 8 is
         // still in range.
         f.monster->transform().SetPosition({8, 0, 0});
     },
     R::OK,
     {},
     {kIdle, kCast}},
    {"AHairFartherWalksIntoRange",
     [](Casting& f, auto&) {
         // Just past the limit of 8, which pins the comparison from the other side.
         f.monster->transform().SetPosition({8.01f, 0, 0});
     },
     R::MOVE,
     {},
     {"Walk"},
     true},
    {"ReachTakesTheWholePartOfTheSum",
     [](Casting& f, auto&) {
         // If the fraction were kept, the limit would be 8.9 and this would cast. Walking shows
         // that the cut happens before the 2 are added.
         f.monster->transform().SetPosition({8.5f, 0, 0});
     },
     R::MOVE,
     {},
     {"Walk"},
     true},
    {"NoPathLeavesThePlayerIdle",
     [](Casting& f, auto&) {
         // Far out of reach, so the attempt has to walk; with no path it falls back to idle and no
         // retries are armed.
         f.monster->transform().SetPosition({20, 0, 0});
         f.caster->pathExists = false;
     },
     R::MOVE,
     {},
     {"Walk without path", kIdle}},
    {"WallInBetweenRefusesSilently", [](Casting& f, auto&) { f.Wall(); }, R::INVALID, {}, {kIdle}},
    {"EnemyColliderInBetweenCasts",
     [](Casting& f, auto&) { f.Wall("Enemy"); },
     R::OK,
     {},
     {kIdle, kCast}},
    {"PlayerColliderInBetweenCasts",
     [](Casting& f, auto&) { f.Wall("EnvPlayer"); },
     R::OK,
     {},
     {kIdle, kCast}},
    {"SelectionWithoutVariantIsRefused",
     [](Casting& f, auto&) { f.skill->skillArea = SkillAreaEnum::KEEP_ZONE; },
     R::INVALID,
     {"No target, unable to use the skill.|DISABLE"},
     {kIdle}},
    {"SelfBuffSkipsTargetCheckRangeAndSight",
     [](Casting& f, auto&) {
         // Nothing selected, a cost of 200 MP and an untagged wall each refuse the enemy skill in
         // a row above. All of them together do not stop the self buff.
         f.MakeSelfBuff();
         f.caster->Select(nullptr, CrowType::CROWMOB);
         f.skill->skillApplySettings.dataLevel[0].useMP = 200;
         f.Wall();
     },
     R::OK,
     {},
     {kIdle, kCast}},
};

// Every row runs on a newly built scene, so what one row changes cannot leak into the next.
class CastAttempt : public Casting, public ::testing::WithParamInterface<Situation> {};

// Arranges the row, presses once without stepping, and then compares all the traces the attempt
// leaves.
TEST_P(CastAttempt, RefusesOrCastsInOrder) {
    const Situation& s = GetParam();
    // A copy of the pointer, so a row can null the pressed slot while the fixture's own stays
    // usable.
    world::ISkillSlot* pressed = slot;
    // Taken before the row is arranged because SlotWithoutDisplay clears it, and the sweep is
    // looked up by this object at the end.
    const engine::GameObject* display = slot->display.get();
    s.arrange(*this, pressed);
    EXPECT_EQ(skills->DoCastSkill(pressed), s.result);
    EXPECT_EQ(hud->feedback, s.feedback);
    EXPECT_EQ(caster->calls, s.calls);
    EXPECT_EQ(skills->toMove, s.walking);
    // The flag works once: the row that sets it gets it back cleared by the very attempt it
    // swallowed.
    EXPECT_FALSE(skills->attackDisable);
    // OK alone does not prove a cast. A swallowed attempt and one made during a running skill
    // return OK too, but make no calls.
    const bool cast = s.result == R::OK && !s.calls.empty();
    EXPECT_EQ(caster->isJoyStick, cast);
    // A cast starts the sweep full at once, before any step has passed; every other outcome leaves
    // it empty.
    EXPECT_FLOAT_EQ(hotkeys->CoolDown(display)->fillAmount(), cast ? 1.0f : 0.0f);
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Situations, CastAttempt, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond the refusal, losing the selected object has to wipe the stale record, or later code would
// still find the old id.
TEST_F(Casting, AGoneTargetObjectClearsTheSelection) {
    // Records the monster's id first so that the reset to 0xFFFF, the id for none, can be seen.
    caster->targetInfo = TargetInfo(CrowType::CROWMOB, 10);
    caster->selected = nullptr;
    EXPECT_EQ(skills->DoCastSkill(slot), R::INVALID);
    EXPECT_FALSE(caster->clickerHasTarget);
    EXPECT_EQ(caster->targetInfo.Id, 0xFFFF);
}

// Looks at the state a successful press leaves behind: the caster's active skill, the target's id
// and position, and the target list.
TEST_F(Casting, TheCastSetsTheTargetRecordAndTheList) {
    ASSERT_EQ(skills->DoCastSkill(slot), R::OK);
    EXPECT_EQ(caster->activeSkill, skill->data);
    // The press fills the caster's active skill, while the id held in the logic still equals a
    // default one.
    EXPECT_EQ(caster->logic.ActiveSkillID, SNativeID());
    EXPECT_EQ(caster->targetInfo.Id, 10);
    EXPECT_EQ(caster->targetInfo.Position, (engine::Vector3{5, 0, 0}));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"M10"}));
}

// The press arms the walk, and each later step tries the cast again from wherever the player then
// stands.
TEST_F(Casting, WalkingToCastRetriesEachStepUntilInRange) {
    monster->transform().SetPosition({20, 0, 0});
    ASSERT_EQ(skills->DoCastSkill(slot), R::MOVE);
    stepper.Step();
    EXPECT_TRUE(skills->toMove);
    // One walk from the press and one from the retry in the step.
    EXPECT_EQ(caster->calls, (std::vector<std::string>{"Walk", "Walk"}));
    // From x = 14 the monster at 20 is 6 away, inside the limit of 8, so the next retry casts and
    // ends the walk.
    player->transform().SetPosition({14, 0, 0});
    stepper.Step();
    EXPECT_FALSE(skills->toMove);
    EXPECT_EQ(caster->calls.back(), kCast);
    // A further step must not add a walk after the cast, which the last call shows.
    stepper.Step();
    EXPECT_EQ(caster->calls.back(), kCast);
}

// A refused retry does not end the walk. While the dead body is still there the retries are silent
// and make no calls, yet toMove stays set.
TEST_F(Casting, AMonsterDyingOnTheWayKeepsTheRetriesRefusingUntilTheJoystickMoves) {
    monster->transform().SetPosition({20, 0, 0});
    ASSERT_EQ(skills->DoCastSkill(slot), R::MOVE);
    // The press itself recorded a walk; clearing it leaves just what the retries do.
    caster->calls.clear();
    caster->selectedDead = true;
    stepper.StepFrames(3);
    EXPECT_TRUE(skills->toMove);
    EXPECT_TRUE(hud->feedback.empty());
    EXPECT_TRUE(caster->calls.empty());

    // The body goes: the first retry drops the selection, each one after says why.
    engine::Object::Destroy(&monster->gameObject());
    stepper.Step();
    stepper.StepFrames(4);
    EXPECT_TRUE(skills->toMove);
    // One step and four frames give three messages, not five, because the retries up to the one
    // that drops the selection are silent.
    EXPECT_EQ(hud->feedback.size(), 3u);
    EXPECT_EQ(hud->feedback.front(), "Select a target first.|DISABLE");

    // The stick moves: the next attempt ends the walk.
    auto& canvas = engine::testing::MakeCanvas("Canvas");
    auto& background = engine::testing::MakeImage("Joystick", canvas, 0, 0, 200, 200);
    auto* stick = background.gameObject().AddComponent<engine::Joystick>();
    stick->handle = &engine::RectTransform::Create("knob", &background);
    skills->_joystick = stick;
    engine::testing::UiDriver ui(stepper);
    // The stick needs a press first and a drag in a later step. The assertion on its axis makes
    // sure it really moved before the walk is judged.
    ui.input().SetMousePosition({100, 100});
    ui.input().SetMouseButton(0, true);
    stepper.Step();
    ui.input().SetMousePosition({150, 100});
    stepper.Step();
    ASSERT_NE(stick->Horizontal(), 0);
    // One more step gives the retry a chance to see the moved stick. Feedback is cleared
    // afterwards so that any retry still running would show up.
    stepper.Step();
    EXPECT_FALSE(skills->toMove);
    hud->feedback.clear();
    stepper.StepFrames(2);
    EXPECT_TRUE(hud->feedback.empty());
    // Pressing while the stick is held is refused too.
    EXPECT_EQ(skills->DoCastSkill(slot), R::INVALID);
}

// The fill is the time left divided by the slot's recorded delay, checked after one fixed step.
TEST_F(Casting, CoolDownSweepDrawsWhatIsLeftOfTheRecordedLength) {
    auto& other = Define(2, SkillTargetEnum::TAR_SELF, SkillAreaEnum::SELF, SkillSideEnum::OUR);
    // Buttons are numbered in the order of adding: 0 and 2 carry the first skill, 1 carries this
    // one.
    auto& otherSlot = hotkeys->AddSlot(&other);
    // The same skill on a second hot-key button sweeps there as well.
    hotkeys->AddSlot(skill);
    slot->delay = 6;
    otherSlot.delay = 2;
    // 3 of 6 are left on the first skill, so the sweep reads a little under one half after the
    // step. The 1/30 on the other runs out within that step and must read 0.
    caster->logic.MapSkillDelay = {{skill->data, 3}, {other.data, 1.0f / 30.0f}};
    stepper.Step();
    const float step = engine::Time::fixedDeltaTime();
    EXPECT_FLOAT_EQ(hotkeys->CoolDown(hotkeys->HotkeyButton(0))->fillAmount(), (3 - step) / 6);
    EXPECT_FLOAT_EQ(hotkeys->CoolDown(hotkeys->HotkeyButton(2))->fillAmount(), (3 - step) / 6);
    EXPECT_FLOAT_EQ(hotkeys->CoolDown(hotkeys->HotkeyButton(1))->fillAmount(), 0);
}

// Calls the direction method directly with hand-made target lists, without casting.
TEST_F(Casting, FacingFollowsTheTargetKind) {
    using T = SkillTargetEnum;
    using A = SkillAreaEnum;
    // Straight behind the caster, so facing this player gives {0, 0, -1} and cannot be confused
    // with the current forward.
    AddPlayer(2, {0, 0, -4});
    struct Case {
        T target;
        A area;
        std::uint16_t first;  // id of the first entry (a player), 0xFFFF for none
        engine::Vector3 expected;
    };
    const engine::Vector3 forward{0, 0, 1};
    // Three kinds turn to the first entry. The ids 0xFFFF and 9 match no player, so the facing
    // stays. TAR_ZONE ignores the entry and turns to the point at x = 7, giving {1, 0, 0}.
    const Case cases[] = {
        {T::TAR_SPEC, A::SELF, 2, {0, 0, -1}},  {T::TAR_SELF_TOSPEC, A::SELF, 2, {0, 0, -1}},
        {T::TAR_SELF, A::ZONE, 2, {0, 0, -1}},  {T::TAR_SPEC, A::SELF, 0xFFFF, forward},
        {T::TAR_SPEC, A::SELF, 9, forward},     {T::TAR_SELF, A::SELF, 2, forward},
        {T::TAR_SPECIFIC, A::SELF, 2, forward}, {T::TAR_ZONE, A::ZONE, 2, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        skill->skillTarget = c.target;
        skill->skillArea = c.area;
        world::SkillTargetList list;
        list.TargetInfoIDs[0].Crow = CrowType::CROWPC;
        list.TargetInfoIDs[0].Id = c.first;
        const engine::Vector3 d =
            skills->UpdateSkillDirection(skill->data, list, {}, forward, {7, 0, 0});
        EXPECT_NEAR(d.x, c.expected.x, 1e-6) << static_cast<int>(c.target);
        EXPECT_NEAR(d.z, c.expected.z, 1e-6) << static_cast<int>(c.target);
    }
    // An id with no defined skill keeps the current facing.
    EXPECT_EQ(skills->UpdateSkillDirection(SNativeID(9, 9), {}, {}, forward, {}), forward);
    skill->skillTarget = T::TAR_ZONE;
    // The point lies a millionth from the position, too near to give a direction. The result is
    // then zero, not the old facing.
    EXPECT_EQ(skills->UpdateSkillDirection(skill->data, {}, {1, 0, 0}, forward, {1, 0, 0.000001f}),
              engine::Vector3::zero());
}

// Adds the component to a new unit per class and reads back, in order, what its start asks of the
// hot-keys.
TEST_F(Casting, StartLoadsTheClassSkillListAndTheHotkeys) {
    struct Case {
        ZOR::Mobile::Enumerators::CharacterClassEnum cls;
        std::vector<std::string> calls;
    };
    using C = ZOR::Mobile::Enumerators::CharacterClassEnum;
    // ShamanMale loads no skill list, and its hot-keys are loaded all the same.
    const Case cases[] = {
        {C::BrawlerMale, {"LoadSkillList BrawlerCharset", "LoadHotkey"}},
        {C::SwordsmanMale, {"LoadSkillList SwordsmanCharset", "LoadHotkey"}},
        {C::ArcherFemale, {"LoadSkillList ArcherCharset", "LoadHotkey"}},
        {C::ShamanFemale, {"LoadSkillList ShamanCharset", "LoadHotkey"}},
        {C::ShamanMale, {"LoadHotkey"}},
    };
    for (const Case& c : cases) {
        auto* object = engine::GameObject::Create("caster");
        // The class has to be set before the step, because the start picks the list by it.
        object->AddComponent<world::Unit>()->charClass = c.cls;
        // The recorder is shared by all the cases, so the calls of the previous one must go first.
        hotkeys->calls.clear();
        auto* data = object->AddComponent<world::SkillData>();
        stepper.Step();
        std::vector<std::string> expected{"SetSkillHotkeyData"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(hotkeys->calls, expected) << static_cast<int>(c.cls);
        EXPECT_EQ(hotkeys->caster, data);
    }
}

}  // namespace
