#include "tests/standins/game_server_standin.h"

#include <array>
#include <future>
#include <utility>

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace standins {

namespace {
// Port 0 lets the system choose a free one; the address alone is reused where a port is given.
const asio::ip::tcp::endpoint kLoopback(asio::ip::make_address_v4("127.0.0.1"), 0);
}

// Held by shared pointers in connections_ and in the pending handlers, so the socket and buffer
// outlive the operation that uses them.
struct GameServerStandin::Connection {
    explicit Connection(asio::io_context& context) : socket(context) {}
    asio::ip::tcp::socket socket;
    // Position in connections_; it stays valid because entries are never removed.
    std::size_t index = 0;
    std::array<std::uint8_t, 4096> readBuffer{};
    Bytes received;  // guarded by the stand-in's lock
    // Set on any read error, so also after this side resets the connection. Guarded by the same
    // lock as the bytes.
    bool closed = false;
};

GameServerStandin::GameServerStandin() : GameServerStandin(0) {}

GameServerStandin::GameServerStandin(std::uint16_t port, Listener listener)
    : work_(asio::make_work_guard(context_)),
      acceptor_(context_, asio::ip::tcp::endpoint(kLoopback.address(), port)),
      listener_(std::move(listener)) {
    // Read back from the socket, since the port asked for may have been 0.
    port_ = acceptor_.local_endpoint().port();
    Accept();
    thread_ = std::thread([this] { context_.run(); });
}

GameServerStandin::~GameServerStandin() {
    // The sockets are closed on the thread that uses them. Their pending operations then end with
    // an error, so listener_.closed can still be called until the join returns.
    asio::post(context_, [this] {
        std::error_code ignored;
        acceptor_.close(ignored);
        std::lock_guard guard(lock_);
        for (auto& connection : connections_)
            connection->socket.close(ignored);
    });
    // Without the guard, run() returns once the posted close and the cancelled handlers have
    // finished; while it is held, the join would never end.
    work_.reset();
    thread_.join();
}

void GameServerStandin::Accept() {
    auto connection = std::make_shared<Connection>(context_);
    acceptor_.async_accept(connection->socket, [this, connection](const std::error_code& error) {
        // Closing the acceptor ends up here, and the accept loop stops because nothing starts it
        // again.
        if (error)
            return;
        std::error_code ignored;
        // Small writes leave at once instead of being merged, which matters for the pieces that
        // Send makes.
        connection->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        {
            std::lock_guard guard(lock_);
            connection->index = connections_.size();
            connections_.push_back(connection);
        }
        changed_.notify_all();
        // Called without the lock and before the first Read, so a listener hears of a connection
        // before its bytes.
        if (listener_.accepted)
            listener_.accepted(connection->index);
        Read(connection);
        Accept();
    });
}

void GameServerStandin::Read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->readBuffer),
        [this, connection](const std::error_code& error, std::size_t count) {
            // With this callback set, bytes are not stored: Received stays empty and
            // WaitForReceived cannot see them. The span points into readBuffer, which the next
            // read overwrites, so a listener must copy what it keeps.
            if (!error && listener_.received) {
                listener_.received(connection->index,
                                   std::span(connection->readBuffer.data(), count));
                Read(connection);
                return;
            }
            {
                std::lock_guard guard(lock_);
                if (error) {
                    connection->closed = true;
                } else {
                    connection->received.insert(
                        connection->received.end(), connection->readBuffer.begin(),
                        connection->readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
                }
            }
            changed_.notify_all();
            if (!error)
                Read(connection);
            else if (listener_.closed)
                listener_.closed(connection->index);
        });
}

std::shared_ptr<GameServerStandin::Connection> GameServerStandin::At(std::size_t index) const {
    // The pointer is copied under the lock, so the caller can use the connection after the lock is
    // released. An unknown index gives null.
    std::lock_guard guard(lock_);
    return index < connections_.size() ? connections_[index] : nullptr;
}

template <class Predicate>
bool GameServerStandin::WaitFor(Timeout timeout, Predicate predicate) const {
    // The predicate runs with lock_ held, so it reads connections_ directly instead of calling
    // methods that take the lock. On timeout the result is its last value.
    std::unique_lock lock(lock_);
    return changed_.wait_for(lock, timeout, predicate);
}

std::size_t GameServerStandin::connectionCount() const {
    std::lock_guard guard(lock_);
    return connections_.size();
}

bool GameServerStandin::WaitForConnections(std::size_t count, Timeout timeout) const {
    return WaitFor(timeout, [&] { return connections_.size() >= count; });
}

GameServerStandin::Bytes GameServerStandin::Received(std::size_t index) const {
    std::lock_guard guard(lock_);
    // An unknown index gives the same empty result as a connection that has sent nothing.
    return index < connections_.size() ? connections_[index]->received : Bytes{};
}

bool GameServerStandin::WaitForReceived(std::size_t index, std::size_t byteCount,
                                        Timeout timeout) const {
    return WaitFor(timeout, [&] {
        return index < connections_.size() && connections_[index]->received.size() >= byteCount;
    });
}

bool GameServerStandin::peerClosed(std::size_t index) const {
    std::lock_guard guard(lock_);
    return index < connections_.size() && connections_[index]->closed;
}

bool GameServerStandin::WaitForPeerClosed(std::size_t index, Timeout timeout) const {
    return WaitFor(timeout,
                   [&] { return index < connections_.size() && connections_[index]->closed; });
}

bool GameServerStandin::Send(std::size_t index, const Bytes& bytes,
                             const std::vector<std::size_t>& splitAt) {
    auto connection = At(index);
    if (!connection)
        return false;
    std::size_t begin = 0;
    // Offsets where a piece ends, with the full size added so that the rest is sent too.
    std::vector<std::size_t> ends = splitAt;
    ends.push_back(bytes.size());
    for (std::size_t end : ends) {
        // Skips offsets that do not advance or lie past the end. For 10 bytes and {3, 3, 12, 7}
        // the pieces are 0-3, 3-7 and 7-10. Empty input writes nothing and returns true.
        if (end <= begin || end > bytes.size())
            continue;
        std::promise<std::error_code> done;
        auto result = done.get_future();
        // Capturing by reference works because result.get() below keeps this frame alive until the
        // write completes.
        asio::post(context_, [&] {
            asio::async_write(
                connection->socket, asio::buffer(bytes.data() + begin, end - begin),
                [&done](const std::error_code& error, std::size_t) { done.set_value(error); });
        });
        // Pieces written before the error stay sent.
        if (result.get())
            return false;
        begin = end;
    }
    return true;
}

void GameServerStandin::OnServerThread(std::size_t index,
                                       const std::function<void(Connection&)>& op) {
    auto connection = At(index);
    if (!connection)
        return;
    std::promise<void> done;
    asio::post(context_, [&] {
        op(*connection);
        done.set_value();
    });
    done.get_future().wait();
}

void GameServerStandin::Close(std::size_t index) {
    OnServerThread(index, [](Connection& connection) {
        std::error_code ignored;
        // Ends the sending direction alone: the peer sees the end of the stream while its own
        // bytes are still read here.
        connection.socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    });
}

void GameServerStandin::Reset(std::size_t index) {
    OnServerThread(index, [](Connection& connection) {
        std::error_code ignored;
        // Zero linger makes close drop the connection with a TCP reset instead of an orderly end,
        // so it must be set first.
        connection.socket.set_option(asio::socket_base::linger(true, 0), ignored);
        connection.socket.close(ignored);
    });
}

NeverAcceptingListener::NeverAcceptingListener() : acceptor_(context_), filler_(context_) {
    acceptor_.open(kLoopback.protocol());
    acceptor_.bind(kLoopback);
    // On Linux a backlog of 0 still leaves room for one finished connection, which filler_ takes
    // below; later attempts then hang until they time out.
    acceptor_.listen(0);
    port_ = acceptor_.local_endpoint().port();
    // Takes the one place in the accept queue; nothing ever accepts it.
    filler_.connect(acceptor_.local_endpoint());
}

NeverAcceptingListener::~NeverAcceptingListener() = default;

}  // namespace standins
