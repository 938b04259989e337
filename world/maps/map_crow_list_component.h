#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "models/assets/mob_npc_object.h"
#include "models/data/json_property.h"
#include "world/maps/crow_list.h"

namespace world {

// Authored monster and NPC spawns of a map scene; written as the level file's "mapCrowList".
class MapCrowList : public engine::Component {
public:
    bool disableRotationPosition = false;
    std::vector<CrowList> crowList;
    // The definition the next added spawn takes; never written.
    std::shared_ptr<ZOR::Mobile::GameModels::MobNpcObject> crowToRespawn;

    // Rebuilds the scene's gates and level requirement from the level of the map (2, 0).
    void LoadCrow();
    // Appends a spawn for the given marker object.
    void AddCrow(engine::GameObject* crow);
    // A point up to 100 units away along x and z that the navigation mesh has within 5 units;
    // the base itself after 10 failed tries.
    static engine::Vector3 RandomWalkPoint(engine::Vector3 base);
    static bool IsValidWalkPoint(engine::Vector3 position);
    void GetScreenPos();

    void SetSpherePosition(engine::Vector3 position) { spherePosition = position; }

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("disableRotationPosition", &MapCrowList::disableRotationPosition),
                          Member("crowList", &MapCrowList::crowList)};
    }

private:
    engine::Vector3 spherePosition;
};

}  // namespace world
