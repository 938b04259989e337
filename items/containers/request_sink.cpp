/*
 * Hands each item request to one receiver: the early return keeps a sink's message off the game
 * connection.
 */
#include "items/containers/request_sink.h"

#include "ui/hud/game_connection.h"

namespace items {

void SendRequest(const IRequestSink::IMessageData& message) {
    if (IRequestSink* sink = IRequestSink::Instance.get()) {
        sink->SendMessage(message);
        return;
    }
    ui::IGameConnection::Client()->SendMessage(message);
}

}  // namespace items
