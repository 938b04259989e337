#pragma once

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

}  // namespace world
