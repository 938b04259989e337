/*
 * Accepts loopback clients on its own thread and holds their sockets open without starting a read.
 */
#include "tests/standins/never_reading_server.h"

#include <asio/post.hpp>

namespace standins {

NeverReadingServer::NeverReadingServer()
    : work_(asio::make_work_guard(context_)),
      acceptor_(context_, asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
    // Set on the listener so accepted sockets start with a small window.
    acceptor_.set_option(asio::socket_base::receive_buffer_size(2048));
    port_ = acceptor_.local_endpoint().port();
    Accept();
    // The thread starts last, because from here on accepted_ belongs to it.
    thread_ = std::thread([this] { context_.run(); });
}

NeverReadingServer::~NeverReadingServer() {
    // Posted so the sockets are closed on the thread that owns them. Closing the acceptor fails
    // the pending accept, which ends the chain and, with work_ released, lets run() return for the
    // join.
    asio::post(context_, [this] {
        std::error_code ignored;
        acceptor_.close(ignored);
        for (auto& socket : accepted_)
            socket->close(ignored);
    });
    work_.reset();
    thread_.join();
}

void NeverReadingServer::Accept() {
    auto socket = std::make_shared<asio::ip::tcp::socket>(context_);
    // The handler's copy of the pointer keeps the socket alive while the accept is pending.
    acceptor_.async_accept(*socket, [this, socket](const std::error_code& error) {
        if (error)
            return;
        accepted_.push_back(socket);
        Accept();
    });
}

}  // namespace standins
