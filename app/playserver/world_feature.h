#pragma once

#include "app/playserver/world_state.h"
#include "protocol/messages/i_message_data.h"

namespace app {

// One part of the game server's rules (combat, items, trade...). The world calls it on its own
// thread, under the world's lock, for the requests of validated sessions it does not serve
// itself; it reaches the world through the `GameWorld` it was made with.
class WorldFeature {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    virtual ~WorldFeature() = default;

    // True when the feature served the request.
    virtual bool Handle(PlaySession& session, const IMessageData& message) = 0;
    // Every world step, with the seconds since the world started.
    virtual void Step(double seconds) { (void)seconds; }
    // The player came into view of a map (world entry or the end of a gate walk).
    virtual void EnteredView(PlaySession& session) { (void)session; }
    // The player leaves the world; the session is gone after this.
    virtual void Ended(PlaySession& session) { (void)session; }
};

}  // namespace app
