/*
 * Keeps one thread running the io_context, entering run() again after a handler throws, until the
 * work guard is dropped.
 */
#include "net/network_worker.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace net {

NetworkWorker::NetworkWorker()
    : context_(std::make_shared<asio::io_context>(1)), work_(asio::make_work_guard(*context_)) {
    thread_ = std::thread([context = context_] {
        for (;;) {
            try {
                context->run();
                return;
            } catch (const std::exception& e) {
                // A completion handler failed; the others must still run.
                engine::Log::Error(std::string("Network worker: ") + e.what());
            }
        }
    });
}

NetworkWorker::~NetworkWorker() {
    // The guard must go first: while it stands, run() does not return and join() would wait
    // forever.
    work_.reset();
    if (thread_.joinable())
        thread_.join();
}

}  // namespace net
