#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"

namespace world {

// Brings a monster back a while after one died: placed in a scene by hand, nothing in the
// client sets `someoneIsDead`.
class EnemySpawner : public engine::Component {
public:
    static constexpr const char* CrowListPageTag = "CrowListPage";

    const engine::ObjectTemplate* newEnemy = nullptr;
    engine::Ref<engine::Transform> spawnPoints;
    std::int32_t respawnTime = 0;
    bool someoneIsDead = false;

    void Update() override;

private:
    engine::Task Respawn(float seconds);
};

}  // namespace world
