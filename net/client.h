#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "net/byte_array_pool.h"
#include "net/client_server_address.h"
#include "net/frame_writer.h"
#include "net/message_codec.h"
#include "net/send_buffer.h"
#include "net/server_connector.h"
#include "net/status_enum.h"
#include "protocol/messages/i_message_data.h"

namespace net {

class NetworkWorker;
class TcpConnection;

// Owns the one TCP connection to the game server. Outgoing messages are framed (2-byte
// little-endian length, then the payload) into the send buffer and written out at the end of
// each physics step; received frames are decoded on the socket worker and handed to the main
// thread one queued action per message.
class Client : public engine::Component, public IServerConnector {
public:
    using IMessageData = ZOR::Mobile::Server::Shared::Interface::IMessageData;
    using StatusEnum = ZOR::Mobile::Server::Shared::Enums::StatusEnum;

    static constexpr double ConnectTimeoutSeconds = 5.0;
    // Longest payload a 16-bit length can announce.
    static constexpr std::size_t MaxPayloadLength = FrameWriter::MaxPayloadLength;

    Client();
    ~Client() override;

    static inline engine::Ref<Client> Instance;

    // Set in the scene.
    bool isDevelopmentMode = false;
    ServerList selectedServer = ServerList::Strife;
    std::vector<ClientServerAddress> mainServerAddress;
    std::string developmentServerAddress;
    std::int32_t portToConnect = 55334;

    StatusEnum Status = StatusEnum::Disconnected;
    // True once the last connect attempt succeeded; false after Disconnect.
    bool socketReady = false;

    // Closes any connection, then connects as a per-frame task; the callback runs on the main
    // thread once per call.
    void ConnectToServer(const std::string& host, std::int32_t port,
                         ConnectCallback callback) override;
    // Encodes, frames and queues one message; dropped while disconnected. Encoding failures
    // reach the caller.
    void SendMessage(const IMessageData& message);
    // Writes out whatever is queued; the world pump calls it at the end of every physics step.
    void SendRemainingData();
    // Tells the server that the client leaves (the request is the last frame written) and
    // closes the connection.
    void Disconnect();

    // The dispatch gate: passes the types the client accepts to the world's handler.
    static void OnMessageReceived(const std::shared_ptr<IMessageData>& message);

    // The encoding of messages; a connection takes the codec set when it starts reading.
    void SetCodec(std::shared_ptr<const MessageCodec> codec) { codec_ = std::move(codec); }
    // Bytes a connection may hold unsent before it counts as lost; taken by the next connect.
    void SetMaxUnsentBytes(std::size_t bytes) { maxUnsentBytes_ = bytes; }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // OnMessageReceived as a queued ThreadManager call; takes the message over.
    static void DeliverReceived(std::shared_ptr<void>& message);
    // Whether the dispatch gate passes a type on.
    static bool IsDispatched(ZOR::Mobile::Server::Shared::Enums::EventTypesEnum type);
    engine::Task ConnectToServerTask(std::string host, std::int32_t port, ConnectCallback callback);
    engine::Task ConnectTcpClient(std::shared_ptr<TcpConnection> connection, std::string host,
                                  std::int32_t port, bool& connected);
    void ConfigureTcpClient();
    void StartNetworkThreads();
    void WriteToSocket(std::vector<std::uint8_t> bytes);
    void OnConnectionLost(const std::shared_ptr<TcpConnection>& connection);
    NetworkWorker& Worker();
    void CloseAllConnections();

    // Worker thread only (and Clear once the connection is closed).
    ZOR::Mobile::GameModels::Helpers::ByteArrayPool readReceiveBufferByteArrayPool;
    SendBuffer sendBuffer_;
    std::shared_ptr<const MessageCodec> codec_;
    std::size_t maxUnsentBytes_;
    std::unique_ptr<NetworkWorker> worker_;
    // The socket client of the current or last connect attempt.
    std::shared_ptr<TcpConnection> TcpClient;
    // Every connection not yet known closed, so none is left open when the worker stops.
    std::vector<std::weak_ptr<TcpConnection>> connections_;
};

}  // namespace net
