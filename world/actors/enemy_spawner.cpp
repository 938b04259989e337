/*
 * Polls a death flag each frame and, after a delay, instantiates a replacement at the spawn point,
 * moving it under the tagged list page if there is one.
 */
#include "world/actors/enemy_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace world {

void EnemySpawner::Update() {
    if (!someoneIsDead)
        return;
    // Cleared before the task starts, so one death leads to one respawn rather than one per frame.
    // A negative respawn time counts as 0.
    someoneIsDead = false;
    StartTask(Respawn(static_cast<float>(std::max<std::int32_t>(respawnTime, 0))));
}

engine::Task EnemySpawner::Respawn(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (!newEnemy)
        co_return;
    engine::GameObject* enemy = engine::Object::Instantiate(*newEnemy, spawnPoints.get());
    if (engine::GameObject* page = engine::GameObject::FindWithTag(CrowListPageTag))
        enemy->transform().SetParent(&page->transform());
}

}  // namespace world
