/*
 * Applies the level loaded for a map to the scene's gates and level requirement, and turns marker
 * objects into spawn records. LoadCrow only reads the level: it passes the gates to GateList and
 * the level range to MapCondition, and leaves crowList alone. AddCrow works from a marker's
 * transform and crowToRespawn and appends to crowList, with walk points drawn by RandomWalkPoint
 * and tested against the navigation mesh by IsValidWalkPoint.
 */
#include "world/maps/map_crow_list_component.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/json_importer.h"
#include "world/maps/map_condition_component.h"
#include "world/maps/point_collider.h"

namespace world {

using ZOR::Mobile::GameModels::SNativeID;

namespace {
constexpr float kWalkRange = 100.0f;
constexpr float kSampleRadius = 5.0f;
constexpr int kWalkTries = 10;
}  // namespace

void MapCrowList::LoadCrow() {
    MapCondition* condition = engine::Object::FindObjectOfType<MapCondition>();
    JSONImporter* importer = JSONImporter::Instance.get();
    const auto* map = importer ? importer->GetMap(SNativeID(2, 0)) : nullptr;
    if (!map || !map->MapInfo) {
        engine::Log::Error("LoadCrow: map 2/0 has no level loaded.");
        return;
    }
    GateList* gateList = GateList::instance.get();
    if (!gateList) {
        engine::Log::Error("LoadCrow: the scene has no gate list.");
        return;
    }
    const auto triggers = engine::Object::FindObjectsOfType<PointCollider>();
    // Static, so that the conditional below can name an existing empty list when the level carries
    // no gate list.
    static const std::vector<ZOR::Mobile::GameModels::Gate> none;
    const auto& gates = map->MapInfo->GateList ? map->MapInfo->GateList->EditGate : none;
    // Gates come first: if they cannot be laid out, the level requirement in the scene stays as it
    // was.
    if (!gateList->LayOutGates(gates, triggers))
        return;

    if (condition && map->MapInfo->MapCondition) {
        const auto& level = map->MapInfo->MapCondition->ReqLevel;
        condition->reqLevel.condition =
            static_cast<ZOR::Mobile::GameModels::Authoring::Condition>(level.Condition);
        condition->reqLevel.levelMin = level.LevelMin;
        condition->reqLevel.levelMax = level.LevelMax;
    }
}

void MapCrowList::AddCrow(engine::GameObject* crow) {
    if (!crow || !crowToRespawn) {
        engine::Log::Error("AddCrow: no marker object or no definition to respawn.");
        return;
    }
    CrowList spawn;
    const engine::Vector3 position = crow->transform().position();
    // An NPC gets its own place as the single walk point; other kinds get three independent draws,
    // which may coincide when a draw falls back to the marker.
    if (crowToRespawn->crowType == ZOR::Mobile::Enumerators::CrowType::CROWNPC) {
        spawn.walkPoints.push_back({{}, position});
    } else {
        for (int i = 0; i < 3; ++i)
            spawn.walkPoints.push_back({{}, RandomWalkPoint(position)});
    }
    // A definition named Wolf placed at x = 12.5 gives "Wolf (12.5)".
    spawn.name = fmt::format("{0} ({1})", crowToRespawn->Name, position.x);
    spawn.genPos = position;
    spawn.rotation = crow->transform().eulerAngles();
    spawn.crow = SNativeID(crowToRespawn->data.mainId, crowToRespawn->data.subId);
    crowList.push_back(std::move(spawn));
}

engine::Vector3 MapCrowList::RandomWalkPoint(engine::Vector3 base) {
    for (int i = 0; i < kWalkTries; ++i) {
        // The draw covers a square, so a corner candidate lies about 141 units away.
        const float dx = engine::Random::Range(-kWalkRange, kWalkRange);
        const float dz = engine::Random::Range(-kWalkRange, kWalkRange);
        const engine::Vector3 candidate = base + engine::Vector3(dx, 0, dz);
        // The candidate itself is returned, not the mesh point found near it, so it may lie up to
        // 5 units off the mesh.
        if (IsValidWalkPoint(candidate))
            return candidate;
    }
    return base;
}

bool MapCrowList::IsValidWalkPoint(engine::Vector3 position) {
    engine::NavMeshHit hit;
    return engine::Navigation::SamplePosition(position, hit, kSampleRadius);
}

void MapCrowList::GetScreenPos() {
    if (crowList.empty() || crowList.front().walkPoints.empty())
        return;
    crowList.front().walkPoints.front().walkPoints = spherePosition;
}

}  // namespace world
