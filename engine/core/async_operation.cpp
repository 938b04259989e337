/*
 * Queues completion callbacks in the shared state, or runs them immediately once done.
 */
#include "engine/core/async_operation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (!fn)
        return;
    if (state_->isDone) {
        fn();
    } else {
        state_->completed.push_back(std::move(fn));
    }
}

}  // namespace engine
