#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace MessagePack {

// Storage for decoded messages, which are made on the socket worker and mostly released on the
// main thread. Each thread keeps the blocks it released for its own next allocations; a thread
// with a full stack of one size hands the stack to a shared depot, where a thread that ran out
// takes a whole stack at once, so the lock is taken once per stack, not once per block. Blocks
// of sizes above MaxBlockSize come from the heap as usual. Any thread; released blocks may come
// from any other thread, also one that has ended.
class BlockPool {
public:
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t MaxBlockSize = 512;
    // Blocks a thread keeps of one size before it hands them over.
    static constexpr std::size_t StackSize = 64;
    // Bytes the depot keeps in all; further stacks go back to the heap. Enough for the messages
    // of a long frame of heavy traffic: the worker decodes them while the main thread has not
    // yet released the previous frame's.
    static constexpr std::size_t MaxDepotBytes = std::size_t{8} << 20;

    static void* Allocate(std::size_t bytes);
    // `bytes` is what the block was allocated with.
    static void Release(void* block, std::size_t bytes) noexcept;
};

template <typename T>
class BlockPoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    BlockPoolAllocator() = default;
    template <typename U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { BlockPool::Release(block, n * sizeof(T)); }

    template <typename U>
    bool operator==(const BlockPoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace MessagePack
