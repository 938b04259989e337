/*
 * Exercises the registry of players and crows, and the cache of templates and skill texts, on top
 * of the shared world fixture. Tests fill the registry with avatars and crows, then either call
 * the handler directly or advance whole frames with the stepper, and read back lookups, counts,
 * positions and log lines. Whatever is spread over frames, such as creating the own unit,
 * resetting or destroying objects, needs steps before its result can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/client/doubles/recording_skill_hotkeys.h"
#include "tests/client/world/world_fixture.h"
#include "world/registry/player_controls.h"
#include "world/skills/skill_data.h"

namespace {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Enumerators::CrowTypeEx;
using ZOR::Mobile::GameModels::TargetInfo;
using ZOR::Mobile::GameModels::TargetInfoID;

class Registry : public fixtures::World {};

TEST_F(Registry, PlayerLookupsAnswerOnlyValidIds) {
    handler->SetMaxPlayerClient(5);
    AddAvatar(5);
    struct Row {
        std::uint16_t id;
        bool found;
    };
    // Only 5 was added. 0 and 0xFFFF are the ends of the 16-bit range, and 6 is the first id above
    // the maximum set here.
    for (const Row& row : {Row{0, false}, Row{0xFFFF, false}, Row{6, false}, Row{5, true}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(handler->GetPlayer(row.id) != nullptr, row.found);
    }
    // The odd capitals match only because the lookup by name ignores case.
    EXPECT_NE(handler->GetPlayer("pLaYeR5"), nullptr);
    EXPECT_EQ(handler->GetPlayer("Player6"), nullptr);
}

TEST_F(Registry, CrowLookupsStopAtTheArrayEnd) {
    // 2999 is the last place in the crow array, so 3000 is the first id that must be refused
    // rather than read.
    AddCrow(2999);
    EXPECT_NE(handler->GetCrow(2999), nullptr);
    EXPECT_EQ(handler->GetCrow(3000), nullptr);
    EXPECT_EQ(handler->GetCrow(0xFFFF), nullptr);
    EXPECT_EQ(handler->GetItem(3000), nullptr);
    EXPECT_EQ(handler->GetMoney(0xFFFF), nullptr);
}

TEST_F(Registry, MaxClientOutsideTheWireRangeKeepsTheDefaultSize) {
    // 65536 is the first value a 16-bit id cannot hold. A refused value leaves the earlier maximum
    // of 1000 untouched.
    for (std::int32_t refused : {0, -1, 65536}) {
        SCOPED_TRACE(refused);
        // Emptied on each pass, so the message found below belongs to this value and not to the
        // one before.
        log.Clear();
        handler->SetMaxPlayerClient(refused);
        EXPECT_EQ(handler->maxPlayerClient, 1000);
        EXPECT_TRUE(log.Contains("out of range"));
    }
    handler->SetMaxPlayerClient(65535);
    EXPECT_EQ(handler->maxPlayerClient, 65535);
    // The array still has 1000 elements: an id beyond it is refused, not read.
    auto* object = engine::GameObject::Create("far");
    auto* unit = object->AddComponent<world::Unit>();
    unit->unitID = 1001;
    EXPECT_FALSE(handler->AddPlayer(*unit));
    EXPECT_EQ(handler->GetPlayer(1001), nullptr);
}

TEST_F(Registry, OutOfRangeIdsAreLoggedAndIgnored) {
    auto* object = engine::GameObject::Create("crow");
    auto* crow = object->AddComponent<world::UnitCrow>();
    crow->crowID = 3000;
    EXPECT_FALSE(handler->AddCrow(*crow));
    crow->crowID = -1;
    EXPECT_FALSE(handler->AddCrow(*crow));
    EXPECT_EQ(handler->CrowListCount(), 0u);
    // One line for each refused crow: the id just past the end and the negative one.
    EXPECT_EQ(log.Count("has no place in the registry"), 2u);
}

TEST_F(Registry, ACrowRemovingItselfAndItsNeighbourDoesNotBreakTheWalk) {
    // The actors are gone after the step: their calls are counted here.
    int moves[4] = {};
    // The id is captured by value because the loop variable is gone when the callback runs; the
    // counters are captured by reference and outlive the crows.
    for (std::uint16_t id = 1; id <= 3; ++id)
        AddCrow(id)->onFrameMove = [&moves, id] { ++moves[id]; };
    auto* first = handler->GetCrow(1)->GetComponent<doubles::RecordingCrow>();
    // Replaces the plain counter of crow 1. During its own turn it takes out itself and crow 2,
    // whose turn has not come: crow 2 must then be skipped, while crow 3 still gets its move.
    first->onFrameMove = [&] {
        ++moves[1];
        handler->RemoveCrow(1);
        handler->RemoveCrow(2);
    };
    stepper.Step();
    EXPECT_EQ(moves[1], 1);
    EXPECT_EQ(moves[2], 0);
    EXPECT_EQ(moves[3], 1);
    EXPECT_EQ(handler->CrowListCount(), 1u);
    EXPECT_EQ(handler->GetCrow(2), nullptr);
}

TEST_F(Registry, ADestroyedEntryIsSkippedByThePump) {
    auto* own = AddOwn();
    auto* other = AddAvatar(2);
    int otherMoves = 0;
    // Counted in the test, since the avatar itself no longer exists after the first step.
    other->onFrameMove = [&] { ++otherMoves; };
    engine::Object::Destroy(&other->gameObject());
    stepper.Step();  // destruction is deferred to the end of this frame
    // Taken after the first frame, because the test leaves open whether the dying avatar still
    // moves in it. Only the two later frames must add nothing.
    const int before = otherMoves;
    stepper.Step();
    stepper.Step();
    EXPECT_EQ(own->frameMoves, 3);
    EXPECT_EQ(otherMoves, before);
    EXPECT_EQ(handler->GetPlayer(2), nullptr);
}

TEST_F(Registry, OwnUnitIsCreatedOnceWithThreeWaits) {
    // The own unit is built from this record: id 1 gives the object name player1, and the position
    // becomes its starting place.
    record->m_charClass = CharacterClassEnum::ShamanMale;
    record->m_unitId = 1;
    record->m_name = "Me";
    record->m_position = {4, 0, 2};
    services->AddComponent<world::PlayerControls>();
    auto* hotkeys = services->AddComponent<doubles::RecordingSkillHotkeys>();
    // The instance is static and outlives the test, so it is reset at the end; otherwise later
    // tests would find this test's double.
    world::ISkillHotkeys::Instance.Set(hotkeys);
    hud->currentLevel = 1;
    // Five frames are more than the three waits need, so a second creation or a fourth wait would
    // show up in the counts.
    for (int i = 0; i < 5; ++i)
        stepper.Step();
    ASSERT_EQ(handler->PlayerCount(), 1u);
    world::Unit* unit = handler->GetPlayer(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->isPlayersUnit);
    EXPECT_EQ(unit->gameObject().name(), "player1");
    EXPECT_EQ(unit->transform().position(), (engine::Vector3{4, 0, 2}));
    auto* own = unit->GetComponent<doubles::RecordingLocalPlayer>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->actWaits, 3);
    EXPECT_EQ(hud->playerCoordinate().get(), &unit->transform());
    // Casting sits on the own object, and the hot-keys cast through it.
    auto* casting = unit->GetComponent<world::SkillData>();
    ASSERT_NE(casting, nullptr);
    EXPECT_EQ(hotkeys->caster, casting);
    // The hot-keys are loaded once, although the frames went on after the unit was made.
    EXPECT_EQ(std::count(hotkeys->calls.begin(), hotkeys->calls.end(), "LoadHotkey"), 1);
    world::ISkillHotkeys::Instance.Reset();
}

TEST_F(Registry, InvalidClassIsLoggedOnce) {
    record->m_charClass = CharacterClassEnum::None;
    record->m_unitId = 1;
    services->AddComponent<world::PlayerControls>();
    // The class stays invalid for all ten frames, yet the error may appear only once and no unit
    // may be made.
    for (int i = 0; i < 10; ++i)
        stepper.Step();
    EXPECT_EQ(handler->PlayerCount(), 0u);
    EXPECT_EQ(log.Count("Invalid character class!"), 1u);
}

TEST_F(Registry, MovementPassMovesOthersAndLandsExactly) {
    AddOwn();
    auto* other = AddAvatar(2, {0, 0, 0});
    other->movement.Action = ActionEnums::GLAT_MOVE;
    other->movement.ActState = 1;
    // With ActState 1 the running speed counts: 3 * 0.25 = 0.75 for the first pass. The second
    // would reach 1.5, beyond the target at 1, and so ends exactly on it.
    other->movement.RunVelocity = 3;
    other->movement.StateMove = 1;
    other->movement.target = {1, 0, 0};
    handler->UpdatePlayerClientMovement(0.25f);
    EXPECT_FLOAT_EQ(other->GetPosition().x, 0.75f);
    handler->UpdatePlayerClientMovement(0.25f);
    EXPECT_EQ(other->GetPosition(), (engine::Vector3{1, 0, 0}));
}

TEST_F(Registry, MovementPassEndsAtAUnitWithoutAvatarAndLogsIt) {
    AddOwn();
    // The order of adding matters: one avatar stands before the bare unit and one after it.
    auto* moved = AddAvatar(2, {0, 0, 0});
    auto* bare = engine::GameObject::Create("bare")->AddComponent<world::Unit>();
    bare->unitID = 3;
    handler->AddPlayer(*bare);
    auto* held = AddAvatar(4, {0, 0, 0});
    for (auto* avatar : {moved, held}) {
        avatar->movement.Action = ActionEnums::GLAT_MOVE;
        avatar->movement.WalkVelocity = 1;
        avatar->movement.StateMove = 1;
        avatar->movement.target = {5, 0, 0};
    }
    handler->UpdatePlayerClientMovement(1.0f);
    // Even the avatar ahead of the bare unit stays at 0 instead of reaching 1, so no position is
    // written when the pass breaks off.
    EXPECT_EQ(moved->GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(held->GetPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(log.Contains("Object reference not set"));
}

TEST_F(Registry, MovementPassWithOnlyTheOwnUnitDoesNothing) {
    auto* own = AddOwn({2, 0, 0});
    handler->UpdatePlayerClientMovement(1.0f);
    EXPECT_EQ(own->GetPosition(), (engine::Vector3{2, 0, 0}));
}

TEST_F(Registry, SegmentDetectionPutsPlayersFirstAndReturnsACopy) {
    // The zone flag is part of the current map, so a map has to exist before detection can find
    // players.
    handler->currentMap.emplace();
    handler->currentMap->pkZone = true;
    AddOwn({5, 0, 0});
    AddCrow(7, {10, 0, 0});
    AddCrow(8, {20, 0, 0}, false);  // an NPC is never found
    AddAvatar(3, {15, 0, 0});
    const auto flags = CrowTypeEx::CROW_EX_MOB | CrowTypeEx::CROW_EX_PC;
    // The own unit at 5 lies on the segment but is left out. Player 3 at 15 comes before crow 7 at
    // 10: the kind decides the order, not the distance.
    auto found = handler->DetectCrow(flags, engine::Vector3{0, 0, 0}, engine::Vector3{30, 0, 0});
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].CrowType, CrowType::CROWPC);
    EXPECT_EQ((*found)[0].Id, 3);
    EXPECT_EQ((*found)[1].Id, 7);
    // The same segment raised by 5 touches nobody. The earlier result must keep its two entries,
    // which a shared buffer would have lost.
    EXPECT_FALSE(handler->DetectCrow(flags, engine::Vector3{0, 5, 0}, engine::Vector3{30, 5, 0}));
    EXPECT_EQ(found->size(), 2u);

    // Outside a PK zone players are dropped even though the flags still ask for them, which leaves
    // crow 7.
    handler->currentMap->pkZone = false;
    auto monsters = handler->DetectCrow(flags, engine::Vector3{0, 0, 0}, engine::Vector3{30, 0, 0});
    ASSERT_TRUE(monsters);
    EXPECT_EQ(monsters->size(), 1u);
}

TEST_F(Registry, SphereDetectionUsesTheStrictRadius) {
    handler->currentMap.emplace();
    AddCrow(1, {3, 0, 0});
    AddCrow(2, {6, 0, 0});
    // The reach is 2.5 plus the body radius 1, so 3.5: crow 1 at distance 3 is inside, crow 2 at 6
    // is not. With 2.0 below, the reach is exactly 3 and crow 1 falls outside.
    auto found = handler->DetectCrow(CrowTypeEx::CROW_EX_MOB, engine::Vector3{0, 0, 0}, 2.5f);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);  // body radius 1 + 2.5
    EXPECT_EQ((*found)[0].Id, 1);
    // At exactly the test radius a crow is outside.
    EXPECT_FALSE(handler->DetectCrow(CrowTypeEx::CROW_EX_MOB, engine::Vector3{0, 0, 0}, 2.0f));
}

TEST_F(Registry, TargetChecksFollowTheKindAndTheZone) {
    handler->currentMap.emplace();
    AddAvatar(2);
    AddCrow(4, {}, false);
    const TargetInfo player(CrowType::CROWPC, 2), npc(CrowType::CROWNPC, 4);
    // A new map is no PK zone, so a player is refused as a target until the flag is set, although
    // the avatar exists.
    EXPECT_FALSE(handler->ValidCheckTarget(&player));
    handler->currentMap->pkZone = true;
    EXPECT_TRUE(handler->ValidCheckTarget(&player));
    EXPECT_TRUE(handler->ValidCheckTarget(&npc));
    // An NPC can be a valid target and still yield no actor, so callers must not conclude one from
    // the other.
    EXPECT_EQ(handler->GetActor(&npc), nullptr);
    EXPECT_NE(handler->GetActor(&player), nullptr);
    EXPECT_FALSE(handler->ValidCheckTarget(nullptr));
}

TEST_F(Registry, ResetKeepsOnlyTheOwnUnitAndLaterPlayersFollowIt) {
    AddOwn();
    AddAvatar(2);
    AddCrow(5);
    // The reset runs as a task over several frames; the steps let it finish before anything is
    // counted.
    handler->StartTask(handler->ResetUnits());
    for (int i = 0; i < 5; ++i)
        stepper.Step();
    EXPECT_EQ(handler->PlayerCount(), 1u);
    EXPECT_EQ(handler->CrowListCount(), 0u);
    EXPECT_NE(handler->GetPlayer(1), nullptr);
    AddAvatar(3);
    // The own unit keeps the head of the list through a reset, and a player added later goes
    // behind it.
    EXPECT_EQ(handler->players().begin()->get(), handler->GetPlayer(1));
    EXPECT_EQ(std::next(handler->players().begin())->get(), handler->GetPlayer(3));
}

TEST_F(Registry, DropOutOfAnNpcLeavesItInPlace) {
    AddCrow(4, {}, false);
    AddAvatar(2);
    TargetInfoID npc;
    npc.Crow = CrowType::CROWNPC;
    npc.Id = 4;
    // Dropping out removes players only: the same call with an NPC target must leave the crow
    // registered.
    handler->DropOut(npc);
    TargetInfoID player;
    player.Crow = CrowType::CROWPC;
    player.Id = 2;
    handler->DropOut(player);
    stepper.Step();
    EXPECT_NE(handler->GetCrow(4), nullptr);
    EXPECT_EQ(handler->GetPlayer(2), nullptr);
}

class TemplateCache : public fixtures::World {};

TEST_F(TemplateCache, BodiesByGenderAndTheInvalidClass) {
    auto& resources = *world::ResourcesManager::instance;
    const auto* male = resources.GetPlayerBody(CharacterClassEnum::ShamanMale);
    ASSERT_NE(male, nullptr);
    EXPECT_EQ(male->name(), "m_player");
    // The same pointer, not merely an equal template: male classes share one body.
    EXPECT_EQ(resources.GetPlayerBody(CharacterClassEnum::BrawlerMale), male);
    EXPECT_EQ(resources.GetPlayerBodyClient(CharacterClassEnum::ArcherFemale)->name(),
              "w_playerClient");
    // A try block instead of EXPECT_THROW, because the message is checked too. FAIL is reached
    // only if nothing was thrown.
    try {
        resources.GetPlayerBody(CharacterClassEnum::None);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid character class!");
    }
}

TEST_F(TemplateCache, MissingTemplateIsTriedAgainAndSkillDataKeepsTheFirstFile) {
    auto& resources = *world::ResourcesManager::instance;
    // A miss is not remembered: once the template is registered, the next call finds it.
    EXPECT_EQ(resources.GetDuelCylinders(), nullptr);
    engine::Resources::RegisterTemplate("DuelCylinder", engine::ObjectTemplate("ring", nullptr));
    ASSERT_NE(resources.GetDuelCylinders(), nullptr);
    engine::Resources::RegisterText("_ZORClient/Data/Glogic/first", "one");
    engine::Resources::RegisterText("_ZORClient/Data/Glogic/second", "two");
    EXPECT_EQ(resources.GetSkillData("first"), "one");
    // The text is cached without regard to the name, so after the first load a different file name
    // still gives "one".
    EXPECT_EQ(resources.GetSkillData("second"), "one");
}

}  // namespace
