/*
 * Carries one TCP connection from name lookup to close by posting work to the io_context and
 * chaining completions. A connect attempt walks the resolved endpoints and ends in
 * CompleteConnect. StartReading then drives the loop of ReceivingMethod and TakeRead through the
 * frame cutter, while Write feeds a queue that WriteNext and SendCallback empty one entry at a
 * time. Read and write failures go through Lost, and closing ends in CloseNow. Handlers hold a
 * shared pointer to the object, so it lives until the last of them is gone.
 */
#include "net/tcp_connection.h"

#include <asio/post.hpp>
#include <asio/write.hpp>
#include <utility>

#include "engine/core/log.h"

namespace net {

TcpConnection::TcpConnection(std::shared_ptr<asio::io_context> context, std::size_t maxUnsentBytes)
    : context_(std::move(context)),
      socket_(*context_),
      resolver_(*context_),
      maxUnsentBytes_(maxUnsentBytes) {}

TcpConnection::~TcpConnection() = default;

void TcpConnection::BeginConnect(const std::string& host, std::int32_t port, int receiveBufferSize,
                                 int sendBufferSize) {
    asio::post(
        *context_, [self = shared_from_this(), host, port, receiveBufferSize, sendBufferSize] {
            // A Close that ran before this handler wins. The attempt must still be completed, or a
            // caller polling connectCompleted() would wait forever.
            if (self->isClosed()) {
                self->CompleteConnect(asio::error::operation_aborted);
                return;
            }
            self->receiveBufferSize_ = receiveBufferSize;
            self->sendBufferSize_ = sendBufferSize;
            self->resolver_.async_resolve(
                host, std::to_string(port),
                [self](const std::error_code& error,
                       const asio::ip::tcp::resolver::results_type& results) {
                    if (error || self->isClosed()) {
                        self->CompleteConnect(error ? error : asio::error::operation_aborted);
                        return;
                    }
                    // host_not_found is the outcome only if the lookup succeeded with an empty
                    // list; otherwise a later error replaces it.
                    self->ConnectTo(results, results.begin(), asio::error::host_not_found);
                });
        });
}

// Tries one endpoint and calls itself for the next, passing on the latest error. With two
// addresses, the first refused and the second timing out, connectError() ends as the timeout; if
// the second answers, it ends clear.
void TcpConnection::ConnectTo(const asio::ip::tcp::resolver::results_type& results,
                              asio::ip::tcp::resolver::results_type::iterator next,
                              const std::error_code& lastError) {
    if (isClosed()) {
        CompleteConnect(asio::error::operation_aborted);
        return;
    }
    if (next == results.end()) {
        CompleteConnect(lastError);
        return;
    }
    const asio::ip::tcp::endpoint endpoint = next->endpoint();
    std::error_code error;
    // Each endpoint gets a newly opened socket, since the next address may be of another family
    // (IPv4 after IPv6). On the first pass there is nothing open and the close does nothing.
    socket_.close(error);
    socket_.open(endpoint.protocol(), error);
    if (error) {
        ConnectTo(results, ++next, error);
        return;
    }
    // The buffer sizes go on before the handshake: shrinking the receive buffer of an
    // established connection stalls the peer on a window it was already given.
    std::error_code ignored;
    socket_.set_option(asio::socket_base::receive_buffer_size(receiveBufferSize_), ignored);
    socket_.set_option(asio::socket_base::send_buffer_size(sendBufferSize_), ignored);
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    socket_.async_connect(endpoint, [self = shared_from_this(), results, next,
                                     endpoint](const std::error_code& connectError) mutable {
        if (!connectError || self->isClosed()) {
            self->CompleteConnect(connectError,
                                  connectError ? std::string() : endpoint.address().to_string());
            return;
        }
        self->ConnectTo(results, ++next, connectError);
    });
}

void TcpConnection::CompleteConnect(const std::error_code& error, std::string remoteAddress) {
    {
        std::lock_guard guard(stateLock_);
        connectError_ = error;
        remoteAddress_ = std::move(remoteAddress);
    }
    // Stored last, with release: a thread that sees connectCompleted() true also sees the error
    // and address written above.
    connectDone_.store(true, std::memory_order_release);
}

std::error_code TcpConnection::connectError() const {
    std::lock_guard guard(stateLock_);
    return connectError_;
}

std::string TcpConnection::remoteAddress() const {
    std::lock_guard guard(stateLock_);
    return remoteAddress_;
}

void TcpConnection::StartReading(Events events) {
    asio::post(*context_, [self = shared_from_this(), events = std::move(events)]() mutable {
        self->events_ = std::move(events);
        if (self->isClosed())
            return;
        // Reads taken in place must not wait for bytes.
        std::error_code error;
        self->socket_.non_blocking(true, error);
        if (error) {
            self->Lost("MsgReadCallback() - There is a problem while receiving a message. Error: " +
                       error.message());
            return;
        }
        self->ReceivingMethod();
    });
}

void TcpConnection::ReceivingMethod() {
    // Bytes already waiting are read at once, without a round through the reactor; a few reads
    // in a row, so that a busy connection leaves the worker to its other work in between.
    for (int read = 0; read < ReadsInPlace; ++read) {
        std::span<std::uint8_t> space = cutter_.FreeSpace();
        std::error_code error;
        const std::size_t bytesRead =
            socket_.read_some(asio::buffer(space.data(), space.size()), error);
        // Having nothing to read is no failure here: the asynchronous read below takes over the
        // waiting.
        if (error == asio::error::would_block || error == asio::error::try_again)
            break;
        if (!TakeRead(error, bytesRead))
            return;
    }
    std::span<std::uint8_t> space = cutter_.FreeSpace();
    socket_.async_read_some(
        asio::buffer(space.data(), space.size()),
        [self = shared_from_this()](const std::error_code& error, std::size_t bytesRead) {
            self->MsgReadCallback(error, bytesRead);
        });
}

void TcpConnection::MsgReadCallback(const std::error_code& error, std::size_t bytesRead) {
    if (TakeRead(error, bytesRead))
        ReceivingMethod();
}

// Both the reads in place and the asynchronous ones end here. On false no further read is started,
// which ends the loop.
bool TcpConnection::TakeRead(const std::error_code& error, std::size_t bytesRead) {
    // Closed here: whatever completes now belongs to a connection that is gone.
    if (isClosed())
        return false;
    if (error == asio::error::eof) {
        Lost("MsgReadCallback() - The server closed the connection.");
        return false;
    }
    if (error) {
        Lost("MsgReadCallback() - There is a problem while receiving a message. Error: " +
             error.message());
        return false;
    }
    try {
        cutter_.CutReceivedData(static_cast<std::int32_t>(bytesRead), events_.onPayloads);
    } catch (const FrameTooLongError& e) {
        // The payloads cut before the bad frame go first.
        ReadDone();
        Lost(
            std::string("ProcessReceivedData() - Protocol error, closing the connection. Error: ") +
            e.what());
        return false;
    } catch (const std::exception& e) {
        // Any other standard exception costs no connection: it is logged and reading goes on.
        engine::Log::Error(
            std::string(
                "MsgReadCallback() - There is a problem while receiving a message. Error: ") +
            e.what());
    }
    ReadDone();
    return true;
}

void TcpConnection::ReadDone() {
    if (events_.onReadDone)
        events_.onReadDone();
}

void TcpConnection::Write(std::vector<std::uint8_t> bytes) {
    asio::post(*context_, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
        // Bytes that come after a requested close are dropped, so a steady sender cannot keep the
        // queue from draining.
        if (self->isClosed() || self->closeRequested_)
            return;
        self->unsentBytes_ += bytes.size();
        // The new bytes are counted before the check: with a bound of 100 and 90 unsent, 10 more
        // are taken, while 11 lose the connection.
        if (self->unsentBytes_ > self->maxUnsentBytes_) {
            self->Lost(
                "SendBufferedData() - The server does not read what is sent, closing the "
                "connection. Unsent bytes: " +
                std::to_string(self->unsentBytes_));
            return;
        }
        self->writes_.push_back(std::move(bytes));
        self->unsentSnapshot_.store(self->unsentBytes_, std::memory_order_release);
        if (!self->writing_)
            self->WriteNext();
    });
}

void TcpConnection::WriteNext() {
    writing_ = true;
    // The buffer is not copied, so the front entry must stay alive and in place until
    // SendCallback; appending to a deque does not move it. async_write may take several socket
    // writes, so a second one started meanwhile could mix its bytes in.
    asio::async_write(socket_, asio::buffer(writes_.front()),
                      [self = shared_from_this()](const std::error_code& error, std::size_t) {
                          self->SendCallback(error);
                      });
}

void TcpConnection::SendCallback(const std::error_code& error) {
    if (isClosed()) {
        // The write that was in flight at the close has ended: its bytes can go now.
        writing_ = false;
        DropQueuedWrites();
        return;
    }
    if (error) {
        Lost("SendCallback() - There is a problem while sending a message. Error: " +
             error.message());
        return;
    }
    // The front entry is still the one just written, because Write only appends behind it.
    unsentBytes_ -= writes_.front().size();
    unsentSnapshot_.store(unsentBytes_, std::memory_order_release);
    writes_.pop_front();
    if (!writes_.empty()) {
        WriteNext();
        return;
    }
    writing_ = false;
    // CloseAfterWrites left the close to this point if it found a write in flight; the queue is
    // empty now.
    if (closeRequested_)
        CloseNow();
}

bool TcpConnection::CloseAfterWrites(std::chrono::milliseconds timeout) {
    // Handlers run in the order posted, so earlier Write calls from this thread are queued before
    // the flag turns new ones away.
    asio::post(*context_, [self = shared_from_this()] {
        self->closeRequested_ = true;
        if (!self->writing_)
            self->CloseNow();
    });
    std::unique_lock lock(stateLock_);
    // Blocks the caller, so it must not run on the context's thread: the posted close could not
    // run during the wait. CloseNow sets closed_ under the same lock, so a close just before the
    // wait is seen and not slept through.
    const bool drained = closedChanged_.wait_for(
        lock, timeout, [this] { return closed_.load(std::memory_order_relaxed); });
    lock.unlock();
    if (!drained)
        Close();
    return drained;
}

void TcpConnection::Close() {
    asio::post(*context_, [self = shared_from_this()] { self->CloseNow(); });
}

bool TcpConnection::isClosed() const {
    return closed_.load(std::memory_order_acquire);
}

void TcpConnection::Lost(const std::string& line) {
    // A read and a write can both fail on one broken connection; only the first is logged and
    // reported.
    if (lost_)
        return;
    lost_ = true;
    // Once Disconnect asked for the close, the connection ending is expected: nothing to tell.
    const bool expected = closeRequested_;
    if (!expected)
        engine::Log::Error(line);
    // Closed before onLost runs, so its handler already finds isClosed() true.
    CloseNow();
    if (!expected && events_.onLost)
        events_.onLost();
}

void TcpConnection::CloseNow() {
    {
        std::lock_guard guard(stateLock_);
        // A second close ends here, such as the one posted after a timeout when the first got
        // through meanwhile.
        if (closed_.load(std::memory_order_relaxed))
            return;
        closed_.store(true, std::memory_order_release);
    }
    std::error_code ignored;
    // Operations still pending now complete, usually with an error, and their handlers find
    // isClosed() true.
    resolver_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    DropQueuedWrites();
    closedChanged_.notify_all();
}

void TcpConnection::DropQueuedWrites() {
    // A write in flight still reads its buffer until its completion runs.
    const std::size_t kept = writing_ && !writes_.empty() ? 1 : 0;
    // With three entries and a write in flight, the last two go and unsentBytes_ falls to the size
    // of the first; with none in flight, all go and it falls to 0.
    while (writes_.size() > kept)
        writes_.pop_back();
    if (kept == 0)
        std::deque<std::vector<std::uint8_t>>().swap(writes_);
    unsentBytes_ = kept ? writes_.front().size() : 0;
    unsentSnapshot_.store(unsentBytes_, std::memory_order_release);
}

}  // namespace net
