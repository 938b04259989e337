/*
 * Times skill target selection on a crowded map, and separately the upkeep of the spatial index
 * that can speed it up. Crowd fills a PlayerHandler with players and monsters for both. Each
 * benchmark then steps the engine once and refreshes the index before measuring, so the index
 * starts out matching the placed units. The selection runs leave all units where they are, while
 * the refresh run moves them each time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/support/measure.h"
#include "engine/core/game_object.h"
#include "engine/testing/stepper.h"
#include "models/definitions/skill_database_object.h"
#include "models/definitions/skill_scrpt_table.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/client/doubles/recording_skill_caster.h"
#include "world/registry/player_handler.h"
#include "world/skills/skill_data.h"

namespace {

using ZOR::Mobile::Enumerators::SkillAreaEnum;
using ZOR::Mobile::Enumerators::SkillSideEnum;
using ZOR::Mobile::Enumerators::SkillTargetEnum;

// Counts the caster, who has id 1; Crowd therefore starts at 2 and adds 999 players.
constexpr int kPlayers = 1000;
constexpr int kCrows = 3000;
constexpr float kField = 400;

// The other players 2 .. 1000 and the monsters 0 .. 2999 at random spots of the field; returns
// their transforms.
std::vector<engine::Transform*> Crowd(world::PlayerHandler& handler) {
    // The fixed seed gives every run the same layout, so runs with argument 0 and 1 search an
    // identical crowd.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, kField);
    std::vector<engine::Transform*> placed;
    for (int id = 2; id <= kPlayers; ++id) {
        auto* object = engine::GameObject::Create("p");
        object->transform().SetPosition({coordinate(random), 0, coordinate(random)});
        auto* unit = object->AddComponent<world::Unit>();
        unit->unitID = id;
        // The recording double carries the same id as the unit beside it; the monsters below
        // follow the same rule.
        object->AddComponent<doubles::RecordingAvatar>()->id = id;
        handler.AddPlayer(*unit);
        placed.push_back(&object->transform());
    }
    for (int id = 0; id < kCrows; ++id) {
        auto* object = engine::GameObject::Create("c");
        object->transform().SetPosition({coordinate(random), 0, coordinate(random)});
        auto* crow = object->AddComponent<world::UnitCrow>();
        crow->crowID = id;
        object->AddComponent<doubles::RecordingCrow>()->id = id;
        handler.AddCrow(*crow);
        placed.push_back(&object->transform());
    }
    return placed;
}

// Target selection of a zone skill on a crowded combat map: 999 other players and 3,000
// monsters spread over a 400 x 400 field, the caster in its middle. Argument 1 searches through
// the registry's grid, 0 tests every entry (the same answer, for an A/B in one run).
void SelectAmongTheCrowd(benchmark::State& state, SkillTargetEnum target) {
    engine::testing::Stepper stepper;
    auto* services = engine::GameObject::Create("Services");
    auto* handler = services->AddComponent<world::PlayerHandler>();
    handler->clientId = 1;
    handler->SetMaxPlayerClient(kPlayers);
    // The map entry has to be created before pkZone can be set on it.
    handler->currentMap.emplace();
    handler->currentMap->pkZone = true;
    auto* table = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::SkillScrptTable>();
    auto skill = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillObject>();
    skill->data = {7, 1};
    skill->skillTarget = target;
    skill->skillArea = SkillAreaEnum::ZONE;
    skill->skillSide = SkillSideEnum::ENEMY;
    // Level entry 0 is the one filled in, matching the level 0 passed to Learn below. Read as a
    // radius, 20 covers about 1,257 of the field's 160,000 square units, so some 31 of the 3,999
    // others are expected in range, well above tarNum.
    skill->skillApplySettings.dataLevel[0].applyRange = 20;
    skill->skillApplySettings.dataLevel[0].tarNum = 8;
    table->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::SkillDatabaseObject>();
    table->database->skillObjectList = {skill};

    const engine::Vector3 centre{kField / 2, 0, kField / 2};
    auto* own = engine::GameObject::Create("player1");
    own->transform().SetPosition(centre);
    auto* ownUnit = own->AddComponent<world::Unit>();
    ownUnit->unitID = 1;
    auto* caster = own->AddComponent<doubles::RecordingSkillCaster>();
    caster->logic.constants.BodyRadius = 1;
    caster->logic.Learn(skill->data, 0);
    // The same id is learned, made active and listed in the table's database, so the three must
    // change together.
    caster->activeSkill = skill->data;
    auto* skills = own->AddComponent<world::SkillData>();
    handler->AddPlayer(*ownUnit);
    Crowd(*handler);
    stepper.Step(0.0);
    // Must follow Crowd, since the grid has to hold the final positions. Nothing moves afterwards,
    // so one refresh serves the whole measurement.
    handler->RefreshSpatialIndex();
    handler->useSpatialIndex = state.range(0) != 0;

    // About 14.1 units from the caster, inside the skill's range of 20.
    const engine::Vector3 point = centre + engine::Vector3{10, 0, 10};
    std::size_t found = 0;
    bench::Measure(state, [&] {
        benchmark::DoNotOptimize(skills->SelectSkillTarget(caster->targetInfo, point));
        // The selection leaves its targets in the caster. The count of the last run is reported,
        // and it should be equal for both arguments.
        found = caster->targets.TargetNum;
    });
    state.counters["targets"] = static_cast<double>(found);
}

void BM_SkillTargetsSelfZone(benchmark::State& state) {
    SelectAmongTheCrowd(state, SkillTargetEnum::TAR_SELF);
}
void BM_SkillTargetsGroundZone(benchmark::State& state) {
    SelectAmongTheCrowd(state, SkillTargetEnum::TAR_ZONE);
}
// Argument 0 is the full scan and 1 the grid, so the two rows of each benchmark compare directly.
BENCHMARK(BM_SkillTargetsSelfZone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTargetsGroundZone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What keeping the grid current costs the pump: every one of the 4,000 entries moves a little,
// then (argument 1) one refresh files them all again; argument 0 only moves them.
void BM_SpatialIndexRefresh(benchmark::State& state) {
    const bool refresh = state.range(0) != 0;
    engine::testing::Stepper stepper;
    auto* services = engine::GameObject::Create("Services");
    auto* handler = services->AddComponent<world::PlayerHandler>();
    handler->SetMaxPlayerClient(kPlayers);
    const std::vector<engine::Transform*> moving = Crowd(*handler);
    stepper.Step(0.0);
    handler->RefreshSpatialIndex();
    // The sign flips after each run, so units shift by +0.5 and then back by 0.5. Without that,
    // the crowd would drift steadily out of the field during a long run.
    float step = 0.5f;
    bench::Measure(state, [&] {
        for (engine::Transform* t : moving)
            t->SetPosition(t->position() + engine::Vector3{step, 0, step});
        step = -step;
        // Both arguments pay for the moves, so the difference between their times is the cost of
        // the refresh.
        if (refresh)
            handler->RefreshSpatialIndex();
    });
}
BENCHMARK(BM_SpatialIndexRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
