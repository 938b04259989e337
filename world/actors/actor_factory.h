#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "net/component_slot.h"
#include "world/actors/i_avatar.h"
#include "world/actors/i_crow_actor.h"
#include "world/actors/i_local_player.h"

namespace world {

// Adds the actor controllers to new character and crow objects; the actor issues publish the
// real controllers here.
class IActorFactory {
public:
    virtual ~IActorFactory() = default;
    virtual ILocalPlayer* AddPlayerController(engine::GameObject& object) = 0;
    virtual IAvatar* AddPlayerControllerClient(engine::GameObject& object) = 0;
    virtual ICrowActor* AddEnemyAiController(engine::GameObject& object) = 0;

    static inline net::ComponentSlot<IActorFactory> Instance;
};

// The world's factory: avatars and crows get their real controllers; the own player's
// controller comes from the maker its owner installs.
class ActorFactory : public engine::Component, public IActorFactory {
public:
    std::function<ILocalPlayer*(engine::GameObject&)> localPlayer;

    void Awake() override;
    void OnDestroy() override;
    ILocalPlayer* AddPlayerController(engine::GameObject& object) override;
    IAvatar* AddPlayerControllerClient(engine::GameObject& object) override;
    ICrowActor* AddEnemyAiController(engine::GameObject& object) override;
};

}  // namespace world
