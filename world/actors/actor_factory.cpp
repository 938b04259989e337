/*
 * Attaches controllers to objects on request and publishes itself in the shared Instance slot
 * while it lives. The local player's controller is delegated to the localPlayer function, and the
 * request yields null until that is set.
 */
#include "world/actors/actor_factory.h"

#include "ui/looks/character_looks.h"
#include "world/actors/enemy_ai_controller.h"
#include "world/actors/player_controller_client.h"

namespace world {

ILocalPlayer* ActorFactory::AddPlayerController(engine::GameObject& object) {
    return localPlayer ? localPlayer(object) : nullptr;
}

IAvatar* ActorFactory::AddPlayerControllerClient(engine::GameObject& object) {
    auto* avatar = object.AddComponent<PlayerControllerClient>();
    ui::AddCharacterLooks(object, false);
    return avatar;
}

ICrowActor* ActorFactory::AddEnemyAiController(engine::GameObject& object) {
    return object.AddComponent<EnemyAiController>();
}

void ActorFactory::Awake() {
    if (!IActorFactory::Instance)
        IActorFactory::Instance.Set(this);
}

void ActorFactory::OnDestroy() {
    // Only the holder empties the slot, so destroying a spare copy leaves the registered factory
    // in place.
    if (IActorFactory::Instance.get() == this)
        IActorFactory::Instance.Reset();
}

}  // namespace world
