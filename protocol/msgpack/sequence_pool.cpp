#include "protocol/msgpack/sequence_pool.h"

namespace MessagePack {

SequencePool& SequencePool::Shared() {
    static SequencePool pool;
    return pool;
}

SequencePool::Rental SequencePool::Rent() {
    {
        std::lock_guard guard(lock_);
        if (!free_.empty()) {
            auto buffer = std::move(free_.back());
            free_.pop_back();
            return Rental(*this, std::move(buffer));
        }
    }
    auto buffer = std::make_unique<std::vector<std::uint8_t>>();
    buffer->reserve(MinimumSpanLength);
    return Rental(*this, std::move(buffer));
}

void SequencePool::Return(std::unique_ptr<std::vector<std::uint8_t>> buffer) {
    buffer->clear();
    std::lock_guard guard(lock_);
    if (free_.size() < maximumRetained_) {
        free_.push_back(std::move(buffer));
    }
}

}  // namespace MessagePack
