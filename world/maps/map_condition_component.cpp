#include "world/maps/map_condition_component.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "world/maps/gameplay_ui_holder.h"

namespace world {

namespace {
std::function<bool()> g_hasGameplayInterface;
}  // namespace

void MapCondition::SetGameplayInterfaceProbe(std::function<bool()> probe) {
    g_hasGameplayInterface = std::move(probe);
}

void MapCondition::Start() {
    // Without the probe the scene cannot be asked; creating a second interface would be worse.
    if (!g_hasGameplayInterface || g_hasGameplayInterface())
        return;
    GameplayUiHolder* holder = GameplayUiHolder::instance.get();
    if (!holder)
        return;
    const engine::ObjectTemplate* t = engine::Resources::LoadTemplate(holder->UIGameplay);
    if (!t) {
        engine::Log::Warning("MapCondition: no gameplay interface template at '{}'.",
                             holder->UIGameplay);
        return;
    }
    engine::Object::Instantiate(*t);
}

}  // namespace world
