#include "net/client.h"

#include <array>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <asio/post.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "models/constants/game_define.h"
#include "net/frame_writer.h"
#include "net/network_worker.h"
#include "net/player_handler_interface.h"
#include "net/player_modal_interface.h"
#include "net/repeated_line_log.h"
#include "net/tcp_connection.h"
#include "net/thread_manager.h"
#include "net/union_message_codec.h"
#include "protocol/messages/requests/world_requests.h"

namespace net {

using ZOR::Mobile::Constants::GameDefine;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnum;
using ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName;

namespace {

// How long Disconnect waits for its request to be written before it closes anyway.
constexpr std::chrono::milliseconds kDisconnectWriteWait{1000};

constexpr std::array<bool, 110> MakeDispatchTable() {
    std::array<bool, 110> passed{};
    // 42, 47 and 48 reach the world too: the skill check answer and the question items.
    constexpr int kPassed[] = {3,  4,  6,  7,  9,  11, 13, 15, 17, 19,  20,  21,  22, 24, 26, 28,
                               29, 31, 34, 35, 36, 37, 38, 39, 40, 42,  45,  46,  47, 48, 50, 52,
                               53, 54, 55, 57, 58, 60, 61, 62, 63, 64,  66,  70,  78, 79, 80, 81,
                               82, 84, 85, 86, 87, 91, 92, 96, 97, 100, 104, 105, 106};
    for (int type : kPassed)
        passed[static_cast<std::size_t>(type)] = true;
    return passed;
}
constexpr std::array<bool, 110> kDispatched = MakeDispatchTable();

// The error's text followed by its causes: the decode error itself is the same for every frame,
// its cause tells one failure from another.
std::string WithCauses(const std::exception& error) {
    std::string text = error.what();
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        text += " " + WithCauses(cause);
    } catch (...) {
    }
    return text;
}

// What the read loop of one connection keeps between payloads; worker thread only, like the pool.
struct ReceiveState {
    ZOR::Mobile::GameModels::Helpers::ByteArrayPool* pool;
    std::shared_ptr<const MessageCodec> codec;
    RepeatedLineLog decodeFailures;
    // The messages of one read, handed to the main thread together when the read is done.
    std::vector<ThreadManager::Call> received;
};

[[gnu::cold, gnu::noinline]] void LogDecodeFailure(RepeatedLineLog& log,
                                                   const std::exception& error) {
    log.Error(std::string("ProcessReceivedData() - Failed to read message "
                          "bytes! Cannot deserialize the message. Error: ") +
              WithCauses(error));
}

[[noreturn, gnu::cold, gnu::noinline]] void ThrowNoCodec() {
    throw std::logic_error("No message codec is set.");
}

[[gnu::cold, gnu::noinline]] void LogNotRegistered(EventTypesEnum type) {
    engine::Log::Info("RESPONSE MESSAGE TYPE NOT REGISTERED! " +
                      std::string(EventTypesEnumName(type)));
}

[[gnu::cold, gnu::noinline]] void LogNoHandler(EventTypesEnum type) {
    engine::Log::Warning("OnMessageReceived() - No PlayerHandler to process " +
                         std::string(EventTypesEnumName(type)));
}

}  // namespace

Client::Client()
    : readReceiveBufferByteArrayPool(GameDefine::MaxReceiveBufferSize),
      sendBuffer_([this](std::vector<std::uint8_t> bytes) { WriteToSocket(std::move(bytes)); }),
      codec_(std::make_shared<UnionMessageCodec>()),
      maxUnsentBytes_(TcpConnection::DefaultMaxUnsentBytes) {}

Client::~Client() {
    CloseAllConnections();
    worker_.reset();
}

// ---------------------------------------------------------------- lifecycle

void Client::Awake() {
    if (Client* live = Instance.get(); live && live != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instance = engine::Ref<Client>(this);
}

void Client::Start() {
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void Client::OnApplicationQuit() {
    engine::Log::Info("Disconnected");
    Disconnect();
}

void Client::OnDisable() {
    Disconnect();
    // The pool belongs to the worker thread; clear it there, behind the reads still ending.
    if (worker_) {
        asio::post(*worker_->context(),
                   [pool = &readReceiveBufferByteArrayPool] { pool->Clear(); });
    } else {
        readReceiveBufferByteArrayPool.Clear();
    }
}

void Client::OnDestroy() {
    CloseAllConnections();
}

NetworkWorker& Client::Worker() {
    if (!worker_)
        worker_ = std::make_unique<NetworkWorker>();
    return *worker_;
}

void Client::CloseAllConnections() {
    for (auto& weak : connections_) {
        if (auto connection = weak.lock())
            connection->Close();
    }
    connections_.clear();
}

// ---------------------------------------------------------------- connecting

void Client::ConnectToServer(const std::string& host, std::int32_t port, ConnectCallback callback) {
    Disconnect();
    try {
        StartTask(ConnectToServerTask(host, port, std::move(callback)));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Socket error ") + e.what());
    }
}

engine::Task Client::ConnectToServerTask(std::string host, std::int32_t port,
                                         ConnectCallback callback) {
    auto connection = std::make_shared<TcpConnection>(Worker().context(), maxUnsentBytes_);
    TcpClient = connection;
    std::erase_if(connections_, [](const std::weak_ptr<TcpConnection>& c) { return c.expired(); });
    connections_.push_back(connection);

    bool connected = false;
    co_await ConnectTcpClient(connection, std::move(host), port, connected);

    // A later ConnectToServer or Disconnect may have replaced or closed this attempt meanwhile.
    if (connected && TcpClient == connection && !connection->isClosed()) {
        socketReady = true;
        ConfigureTcpClient();
        StartNetworkThreads();
        if (callback)
            callback(true);
        engine::Log::Info("CONNECTED TO SERVER!");
    } else {
        if (callback)
            callback(false);
    }
}

engine::Task Client::ConnectTcpClient(std::shared_ptr<TcpConnection> connection, std::string host,
                                      std::int32_t port, bool& connected) {
    connection->BeginConnect(host, port, GameDefine::MaxReceiveBufferSize,
                             GameDefine::MaxSendBufferSize);
    const double deadline = engine::Time::timeAsDouble() + ConnectTimeoutSeconds;
    for (;;) {
        if (connection->connectCompleted()) {
            if (const std::error_code error = connection->connectError()) {
                engine::Log::Error(std::string("Socket error ") + std::system_error(error).what());
            } else {
                connected = true;
            }
            co_return;
        }
        if (engine::Time::timeAsDouble() >= deadline) {
            engine::Log::Error("Connection timeout.");
            // A late completion must not leave a socket open behind the failed attempt.
            connection->Close();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void Client::ConfigureTcpClient() {
    // The socket's buffer sizes and no-delay were set when it was opened.
    Status = StatusEnum::Connected;
}

void Client::StartNetworkThreads() {
    std::weak_ptr<TcpConnection> weakConnection = TcpClient;
    engine::Ref<Client> owner(this);
    // Ends with the connection's read loop.
    auto state = std::make_shared<ReceiveState>();
    state->pool = &readReceiveBufferByteArrayPool;
    state->codec = codec_;

    TcpConnection::Events events;
    events.onPayloads = [state](const FrameCutter::Payloads& payloads) {
        ReceiveState& s = *state;
        for (std::span<const std::uint8_t> payload : payloads) {
            auto array = s.pool->GetArray(static_cast<std::int32_t>(payload.size()));
            std::copy(payload.begin(), payload.end(), array->begin());
            try {
                if (!s.codec)
                    ThrowNoCodec();
                if (std::shared_ptr<IMessageData> message = s.codec->Deserialize(*array))
                    s.received.push_back({&DeliverReceived, std::move(message)});
            } catch (const std::exception& e) {
                LogDecodeFailure(s.decodeFailures, e);
            }
            s.pool->ReturnArray(std::move(array));
        }
    };
    events.onReadDone = [state] { ThreadManager::ExecuteOnMainThread(state->received); };
    events.onLost = [owner, weakConnection] {
        ThreadManager::ExecuteOnMainThread([owner, weakConnection] {
            if (Client* client = owner.get())
                client->OnConnectionLost(weakConnection.lock());
        });
    };
    TcpClient->StartReading(std::move(events));
}

void Client::OnConnectionLost(const std::shared_ptr<TcpConnection>& connection) {
    if (!connection || connection != TcpClient || Status == StatusEnum::Disconnected)
        return;
    Status = StatusEnum::Disconnected;
    socketReady = false;
    // Pending bytes have nowhere to go.
    sendBuffer_.SendRemainingData();
    if (IPlayerModal* modal = IPlayerModal::instance.get())
        modal->ShowDisconnectionModal();
}

// ---------------------------------------------------------------- sending

void Client::SendMessage(const IMessageData& message) {
    if (Status == StatusEnum::Disconnected)
        return;
    if (!codec_)
        ThrowNoCodec();
    FrameWriter writer;
    const std::span<const std::uint8_t> frame = writer.Write(*codec_, message);
    if (frame.empty()) {
        // Its length cannot be told in 16 bits; a truncated length would corrupt the stream.
        engine::Log::Error("SendMessage() - Message too long for one frame, not sent: " +
                           std::string(EventTypesEnumName(message.Type())));
        return;
    }
    sendBuffer_.SendChunks(frame);
}

void Client::SendRemainingData() {
    sendBuffer_.SendRemainingData();
}

void Client::WriteToSocket(std::vector<std::uint8_t> bytes) {
    // Runs under the send lock, on the main thread. Bytes for no open connection are dropped.
    if (TcpClient && Status != StatusEnum::Disconnected)
        TcpClient->Write(std::move(bytes));
}

void Client::Disconnect() {
    try {
        if (Status != StatusEnum::Disconnected) {
            ZOR::Mobile::Server::Shared::Models::Requests::DisconnectRequest request;
            SendMessage(request);
        }
        sendBuffer_.SendRemainingData();
        Status = StatusEnum::Disconnected;
        if (TcpClient)
            TcpClient->CloseAfterWrites(kDisconnectWriteWait);
    } catch (...) {
        // Nothing to tell: the connection is gone either way.
        Status = StatusEnum::Disconnected;
    }
    socketReady = false;
}

// ---------------------------------------------------------------- dispatch gate

bool Client::IsDispatched(EventTypesEnum type) {
    const auto key = static_cast<std::int32_t>(type);
    return key >= 0 && key < static_cast<std::int32_t>(kDispatched.size()) &&
           kDispatched[static_cast<std::size_t>(key)];
}

void Client::DeliverReceived(std::shared_ptr<void>& message) {
    // Only messages are queued with this function. Moved, not copied: no count to raise and
    // lower again, and the message goes as soon as its handler is done with it.
    OnMessageReceived(std::static_pointer_cast<IMessageData>(std::move(message)));
}

void Client::OnMessageReceived(const std::shared_ptr<IMessageData>& message) {
    if (!message)
        return;
    const EventTypesEnum type = message->Type();
    if (!IsDispatched(type)) [[unlikely]] {
        LogNotRegistered(type);
        return;
    }
    IPlayerHandler* handler = IPlayerHandler::Instance.get();
    if (!handler) [[unlikely]] {
        LogNoHandler(type);
        return;
    }
    handler->ProcessMessage(message);
}

}  // namespace net
