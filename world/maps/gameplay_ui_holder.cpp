/*
 * Publishes the first holder through KeepFirstInstance, so MapCondition::Start can read its
 * template path.
 */
#include "world/maps/gameplay_ui_holder.h"

#include "engine/core/singleton.h"

namespace world {

engine::Ref<GameplayUiHolder> GameplayUiHolder::instance;

void GameplayUiHolder::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

}  // namespace world
