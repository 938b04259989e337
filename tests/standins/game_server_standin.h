#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace standins {

// A game server for tests on 127.0.0.1 (port chosen by the system). It accepts every client,
// records the bytes each connection receives, and sends only what a test scripts: it stays
// silent otherwise. Connections are numbered from 0 in the order accepted.
// With a listener (the local play server), received bytes go to it instead of being recorded.
class GameServerStandin {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Timeout = std::chrono::milliseconds;
    static constexpr Timeout kDefaultTimeout{30000};

    // Called on the server's thread; they must not call Send or Close (those wait for it).
    struct Listener {
        std::function<void(std::size_t index)> accepted;
        std::function<void(std::size_t index, std::span<const std::uint8_t> bytes)> received;
        std::function<void(std::size_t index)> closed;
    };

    GameServerStandin();
    // Port 0: one the system chooses. Throws std::system_error when it cannot listen.
    explicit GameServerStandin(std::uint16_t port, Listener listener = {});
    ~GameServerStandin();
    GameServerStandin(const GameServerStandin&) = delete;
    GameServerStandin& operator=(const GameServerStandin&) = delete;

    std::uint16_t port() const { return port_; }

    std::size_t connectionCount() const;
    bool WaitForConnections(std::size_t count, Timeout timeout = kDefaultTimeout) const;

    // Everything connection `index` has received so far.
    Bytes Received(std::size_t index) const;
    bool WaitForReceived(std::size_t index, std::size_t byteCount,
                         Timeout timeout = kDefaultTimeout) const;
    // True once the client closed its side of connection `index` (or it failed).
    bool peerClosed(std::size_t index) const;
    bool WaitForPeerClosed(std::size_t index, Timeout timeout = kDefaultTimeout) const;

    // Writes `bytes` on connection `index` as separate writes split at the ascending offsets
    // `splitAt`, and returns once all are written. False when the connection is gone.
    bool Send(std::size_t index, const Bytes& bytes, const std::vector<std::size_t>& splitAt = {});
    // Closes connection `index` from the server's side (an orderly end of stream).
    void Close(std::size_t index);
    // Aborts connection `index` (the client's next read fails with a reset).
    void Reset(std::size_t index);

private:
    struct Connection;
    void Accept();
    void Read(const std::shared_ptr<Connection>& connection);
    std::shared_ptr<Connection> At(std::size_t index) const;
    // Runs `op` on the server's thread and waits for it; nothing for an unknown index.
    void OnServerThread(std::size_t index, const std::function<void(Connection&)>& op);
    template <class Predicate>
    bool WaitFor(Timeout timeout, Predicate predicate) const;

    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    Listener listener_;
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::thread thread_;
};

// A loopback port whose connect never completes: the listener's accept queue is full (a
// backlog of 0 taken by one filler connection) and it never accepts, so new connection
// requests go unanswered.
class NeverAcceptingListener {
public:
    NeverAcceptingListener();
    ~NeverAcceptingListener();
    std::uint16_t port() const { return port_; }

private:
    asio::io_context context_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket filler_;
    std::uint16_t port_ = 0;
};

}  // namespace standins
