#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace standins {

// A game server on 127.0.0.1 that accepts every client and never reads a byte, with small socket
// buffers, so whatever a client writes piles up on the client's side.
class NeverReadingServer {
public:
    NeverReadingServer();
    ~NeverReadingServer();
    NeverReadingServer(const NeverReadingServer&) = delete;
    NeverReadingServer& operator=(const NeverReadingServer&) = delete;

    std::uint16_t port() const { return port_; }

private:
    void Accept();

    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> accepted_;  // server thread only
    std::thread thread_;
};

}  // namespace standins
