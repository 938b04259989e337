#include "world/actors/actor_factory.h"

#include "world/actors/enemy_ai_controller.h"
#include "world/actors/player_controller_client.h"

namespace world {

ILocalPlayer* ActorFactory::AddPlayerController(engine::GameObject& object) {
    return localPlayer ? localPlayer(object) : nullptr;
}

IAvatar* ActorFactory::AddPlayerControllerClient(engine::GameObject& object) {
    return object.AddComponent<PlayerControllerClient>();
}

ICrowActor* ActorFactory::AddEnemyAiController(engine::GameObject& object) {
    return object.AddComponent<EnemyAiController>();
}

void ActorFactory::Awake() {
    if (!IActorFactory::Instance)
        IActorFactory::Instance.Set(this);
}

void ActorFactory::OnDestroy() {
    if (IActorFactory::Instance.get() == this)
        IActorFactory::Instance.Reset();
}

}  // namespace world
