/*
 * Forwards the screens' connection calls to the current net::Client, looked up anew on each call,
 * so a held connection object keeps working when the client is replaced or absent.
 */
#include "ui/hud/game_connection.h"

#include "net/client.h"

namespace ui {

namespace {

class ClientConnection final : public IGameConnection {
public:
    bool IsOpen() const override {
        const net::Client* client = net::Client::Instance.get();
        return client && client->socketReady;
    }
    void SendMessage(const IMessageData& message) override {
        if (net::Client* client = net::Client::Instance.get())
            client->SendMessage(message);
    }
    void Disconnect() override {
        if (net::Client* client = net::Client::Instance.get())
            client->Disconnect();
    }
};

}  // namespace

std::shared_ptr<IGameConnection> IGameConnection::Client() {
    // One stateless object serves all callers, created on the first call.
    static const auto connection = std::make_shared<ClientConnection>();
    return connection;
}

}  // namespace ui
