#pragma once

#include <memory>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

namespace net {

// The one thread on which every socket completion of the game connection runs.
class NetworkWorker {
public:
    NetworkWorker();
    // Waits for the operations still pending (their sockets must be closed) and joins.
    ~NetworkWorker();
    NetworkWorker(const NetworkWorker&) = delete;
    NetworkWorker& operator=(const NetworkWorker&) = delete;

    // Shared so that sockets that outlive the worker still have their context.
    const std::shared_ptr<asio::io_context>& context() const { return context_; }
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    std::shared_ptr<asio::io_context> context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

}  // namespace net
