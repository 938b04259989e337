/*
 * Lends byte buffers: a rental tries the calling thread's slot, then the locked free list, then
 * allocates; a return fills the slot first, then the list.
 */
#include "protocol/msgpack/sequence_pool.h"

namespace MessagePack {

SequencePool& SequencePool::Shared() {
    static SequencePool pool;
    return pool;
}

namespace {

// The buffer this thread gave back last, and the pool it belongs to.
struct ThreadSlot {
    const SequencePool* pool = nullptr;
    std::unique_ptr<std::vector<std::uint8_t>> buffer;
};

thread_local ThreadSlot tSlot;

}  // namespace

SequencePool::Rental SequencePool::Rent() {
    // One slot serves all pools on a thread, so another pool's buffer is passed over.
    if (tSlot.pool == this && tSlot.buffer) {
        return Rental(*this, std::move(tSlot.buffer));
    }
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
    // Clearing keeps the capacity, so the next rental need not reserve again.
    buffer->clear();
    if (!tSlot.buffer) {
        tSlot.pool = this;
        tSlot.buffer = std::move(buffer);
        return;
    }
    std::lock_guard guard(lock_);
    // At the limit the buffer is freed on return instead.
    if (free_.size() < maximumRetained_) {
        free_.push_back(std::move(buffer));
    }
}

}  // namespace MessagePack
