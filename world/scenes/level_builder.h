#pragma once

#include "engine/core/game_object.h"
#include "models/assets/mob_npc_database_object.h"
#include "models/maps/map_info.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/map_condition_component.h"
#include "world/maps/map_crow_list_component.h"

namespace world {

// Puts what a level file describes into a scene, as the authoring scene and the map scenes
// both hold it.
class LevelBuilder {
public:
    // The entry requirements on `level`.
    static MapCondition& AddMapCondition(engine::GameObject& level,
                                         const ZOR::Mobile::GameModels::MapCondition& condition);
    // The object tagged "GateListPage" under `level`, with one trigger per gate laid out on it.
    // The triggers carry a box trigger collider of unit size that their scale stretches.
    static GateList& AddGateList(engine::GameObject& level,
                                 const ZOR::Mobile::GameModels::GateList& gates);
    // The spawns on `level`, labelled with the definition's name (or the id) and the x place.
    static MapCrowList& AddCrowList(engine::GameObject& level,
                                    const ZOR::Mobile::GameModels::MapCrowList& crows,
                                    const ZOR::Mobile::GameModels::MobNpcDatabaseObject* database);
    // One object per spawn under "SpawnPoints", named by its label, at its place and turn.
    static engine::GameObject& AddSpawnPoints(engine::GameObject& level, const MapCrowList& crows);
};

}  // namespace world
