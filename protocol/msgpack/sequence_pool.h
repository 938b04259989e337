#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace MessagePack {

// Reusable scratch buffers for compressing and decompressing, shared by all threads. Besides the
// shared ones, each thread keeps the last buffer it gave back for its own next rental: a thread
// that decompresses payload after payload takes no lock for it.
class SequencePool {
public:
    static constexpr std::size_t MinimumSpanLength = 32768;
    static constexpr std::size_t DefaultMaximumRetained = 16;

    explicit SequencePool(std::size_t maximumRetained = DefaultMaximumRetained)
        : maximumRetained_(maximumRetained) {}
    SequencePool(const SequencePool&) = delete;
    SequencePool& operator=(const SequencePool&) = delete;

    static SequencePool& Shared();

    // A rented buffer, empty, with room for at least MinimumSpanLength bytes; it goes back to its
    // pool when the lease ends.
    class Rental {
    public:
        Rental(SequencePool& pool, std::unique_ptr<std::vector<std::uint8_t>> buffer)
            : pool_(&pool), buffer_(std::move(buffer)) {}
        Rental(Rental&&) = default;
        Rental& operator=(Rental&&) = delete;
        Rental(const Rental&) = delete;
        ~Rental() {
            if (buffer_) {
                pool_->Return(std::move(buffer_));
            }
        }
        std::vector<std::uint8_t>& Value() { return *buffer_; }

    private:
        SequencePool* pool_;
        std::unique_ptr<std::vector<std::uint8_t>> buffer_;
    };

    Rental Rent();

private:
    void Return(std::unique_ptr<std::vector<std::uint8_t>> buffer);

    std::mutex lock_;
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> free_;
    std::size_t maximumRetained_;
};

}  // namespace MessagePack
