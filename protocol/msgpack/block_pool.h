#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZOR_POISON_FREE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOR_POISON_FREE_BLOCKS 1
#endif
#endif
#ifdef ZOR_POISON_FREE_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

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

    // Inline: with the size known where a message is made or released, the usual path is a few
    // instructions on this thread's cache.
    static void* Allocate(std::size_t bytes);
    // `bytes` is what the block was allocated with.
    static void Release(void* block, std::size_t bytes) noexcept;
};

namespace BlockPoolDetail {

// A free block. The blocks of a stack are linked through `next`, and each names the block three
// below it, so that a pop can start fetching a block a few pops before it is handed out (a chain
// of `next` alone would fetch one block ahead only). The first block of a stack in the depot
// also links the depot's next stack and knows how many blocks its stack holds.
struct Block {
    Block* next;
    Block* ahead;
    Block* nextStack;
    std::size_t count;
};

inline constexpr std::size_t kClasses = BlockPool::MaxBlockSize / BlockPool::Granule;

constexpr std::size_t ClassOf(std::size_t bytes) {
    return (std::max(bytes, sizeof(Block)) + BlockPool::Granule - 1) / BlockPool::Granule - 1;
}

constexpr std::size_t SizeOf(std::size_t sizeClass) {
    return (sizeClass + 1) * BlockPool::Granule;
}

// Under the sanitizers a free block can be neither read nor written past its links: a message
// used after its release is still caught although its storage was not given back to the heap.
// The links stay readable, so that the leak check follows them.
inline void Seal([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef ZOR_POISON_FREE_BLOCKS
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Block), bytes - sizeof(Block));
#endif
}

inline void Open([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef ZOR_POISON_FREE_BLOCKS
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Block), bytes - sizeof(Block));
#endif
}

struct Stack {
    Block* top = nullptr;
    std::size_t count = 0;
};

struct ThreadCache {
    std::array<Stack, kClasses> stacks{};
    ~ThreadCache();
};

// This thread's cache once it exists, so the usual path tests a plain pointer rather than the
// guard of a thread_local with a destructor. Cleared once the cache is destroyed: blocks
// released later go straight to the heap.
inline constinit thread_local ThreadCache* tCache = nullptr;

inline void Push(Stack& stack, void* storage, std::size_t sizeClass) {
    auto* block = static_cast<Block*>(storage);
    block->next = stack.top;
    // The blocks below were pushed just before, most likely by this thread: cheap to follow.
    Block* below = stack.top != nullptr ? stack.top->next : nullptr;
    block->ahead = below != nullptr ? below->next : nullptr;
    stack.top = block;
    ++stack.count;
    Seal(block, SizeOf(sizeClass));
}

// Starts fetching a free block for writing; nothing for none.
inline void Fetch(const Block* block, std::size_t sizeClass) {
    if (block != nullptr) {
        __builtin_prefetch(block, 1);
        if (SizeOf(sizeClass) > 64)
            __builtin_prefetch(reinterpret_cast<const char*>(block) + 64, 1);
    }
}

inline void* Pop(Stack& stack, std::size_t sizeClass) {
    Block* block = stack.top;
    Open(block, SizeOf(sizeClass));
    stack.top = block->next;
    --stack.count;
    // The blocks to come were most likely released on another core: start fetching them now,
    // the next one and the one three pops away, while this one is being filled.
    Fetch(stack.top, sizeClass);
    Fetch(block->ahead, sizeClass);
    return block;
}

// Out of line, so that the usual paths keep to a few registers.
[[gnu::noinline]] void* AllocateFromDepotOrHeap(std::size_t sizeClass);
[[gnu::noinline]] void ReleaseToNewCacheOrHeap(void* block, std::size_t sizeClass);
// Gives `stack` to the depot, or back to the heap when the depot holds enough of its size, and
// leaves it empty.
[[gnu::noinline]] void HandOver(Stack& stack, std::size_t sizeClass);

}  // namespace BlockPoolDetail

inline void* BlockPool::Allocate(std::size_t bytes) {
    using namespace BlockPoolDetail;
    if (bytes > MaxBlockSize)
        return ::operator new(bytes);
    const std::size_t sizeClass = ClassOf(bytes);
    if (ThreadCache* cache = tCache) [[likely]] {
        Stack& stack = cache->stacks[sizeClass];
        if (stack.top != nullptr) [[likely]]
            return Pop(stack, sizeClass);
    }
    return AllocateFromDepotOrHeap(sizeClass);
}

inline void BlockPool::Release(void* block, std::size_t bytes) noexcept {
    using namespace BlockPoolDetail;
    if (block == nullptr)
        return;
    if (bytes > MaxBlockSize) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    ThreadCache* cache = tCache;
    if (cache == nullptr) [[unlikely]] {
        ReleaseToNewCacheOrHeap(block, sizeClass);
        return;
    }
    Stack& stack = cache->stacks[sizeClass];
    Push(stack, block, sizeClass);
    if (stack.count >= StackSize) [[unlikely]]
        HandOver(stack, sizeClass);
}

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
