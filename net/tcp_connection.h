#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "net/frame_cutter.h"

namespace net {

// One TCP connection of the game client and its read loop. Every socket operation runs on the
// worker thread of `context`; the main thread only posts to it. Each connection has its own
// receive buffer, so nothing read on an earlier connection reaches a later one.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    struct Events {
        // Worker thread: the complete payloads of each read, in stream order. Must not throw.
        FrameCutter::PayloadsHandler onPayloads;
        // Worker thread, optional: after the payloads of each read went to onPayloads.
        std::function<void()> onReadDone;
        // Worker thread: once, when the server closed the connection or a read or write failed
        // (the line saying why is already logged and the socket closed).
        std::function<void()> onLost;
    };

    static constexpr std::size_t DefaultMaxUnsentBytes = 4 * 1024 * 1024;
    // Reads of bytes already waiting taken one after another before the next asynchronous one.
    static constexpr int ReadsInPlace = 32;

    // A connection holding more than `maxUnsentBytes` not yet written is lost: the peer does
    // not read and the bytes would pile up without end.
    explicit TcpConnection(std::shared_ptr<asio::io_context> context,
                           std::size_t maxUnsentBytes = DefaultMaxUnsentBytes);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Starts resolving and connecting, with the socket's buffer sizes and no-delay set before
    // the handshake; poll connectCompleted() for the outcome.
    void BeginConnect(const std::string& host, std::int32_t port, int receiveBufferSize,
                      int sendBufferSize);
    bool connectCompleted() const { return connectDone_.load(std::memory_order_acquire); }
    // Valid once connectCompleted().
    std::error_code connectError() const;
    // The remote end's address as text once connected; empty before.
    std::string remoteAddress() const;

    // Starts the read loop.
    void StartReading(Events events);

    // Queues bytes for the socket; writes leave in the order queued, one at a time. Past the
    // bound of unsent bytes the connection is lost instead.
    void Write(std::vector<std::uint8_t> bytes);
    // Closes once every write queued before has completed, waiting at most `timeout`; closes at
    // once after that. True when the writes completed in time.
    bool CloseAfterWrites(std::chrono::milliseconds timeout);
    // Closes without waiting for queued writes.
    void Close();

    bool isClosed() const;
    // Bytes queued and not yet written; any thread (a snapshot of the worker's count).
    std::size_t unsentBytes() const { return unsentSnapshot_.load(std::memory_order_acquire); }

private:
    void ReceivingMethod();
    void MsgReadCallback(const std::error_code& error, std::size_t bytesRead);
    // One read's outcome: its payloads handed on, or the connection lost. True to read on.
    bool TakeRead(const std::error_code& error, std::size_t bytesRead);
    void ReadDone();
    void WriteNext();
    void SendCallback(const std::error_code& error);
    void Lost(const std::string& line);
    void CloseNow();
    void DropQueuedWrites();
    void CompleteConnect(const std::error_code& error, std::string remoteAddress = {});
    void ConnectTo(const asio::ip::tcp::resolver::results_type& results,
                   asio::ip::tcp::resolver::results_type::iterator next,
                   const std::error_code& lastError);

    std::shared_ptr<asio::io_context> context_;
    asio::ip::tcp::socket socket_;
    asio::ip::tcp::resolver resolver_;

    // Worker thread only.
    int receiveBufferSize_ = 0;
    int sendBufferSize_ = 0;
    FrameCutter cutter_;
    Events events_;
    std::deque<std::vector<std::uint8_t>> writes_;
    std::size_t maxUnsentBytes_;
    std::size_t unsentBytes_ = 0;
    std::atomic<std::size_t> unsentSnapshot_{0};
    bool writing_ = false;
    bool closeRequested_ = false;
    bool lost_ = false;

    std::atomic<bool> connectDone_{false};
    mutable std::mutex stateLock_;
    std::condition_variable closedChanged_;
    std::error_code connectError_;
    std::string remoteAddress_;
    // Set under stateLock_ (for closedChanged_); read without it on every read.
    std::atomic<bool> closed_{false};
};

}  // namespace net
