#include "protocol/msgpack/block_pool.h"

#include <algorithm>
#include <array>
#include <mutex>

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

namespace {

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

constexpr std::size_t kClasses = BlockPool::MaxBlockSize / BlockPool::Granule;

constexpr std::size_t ClassOf(std::size_t bytes) {
    return (std::max(bytes, sizeof(Block)) + BlockPool::Granule - 1) / BlockPool::Granule - 1;
}

constexpr std::size_t SizeOf(std::size_t sizeClass) {
    return (sizeClass + 1) * BlockPool::Granule;
}

// Under the sanitizers a free block can be neither read nor written past its links: a message
// used after its release is still caught although its storage was not given back to the heap.
// The links stay readable, so that the leak check follows them.
void Seal([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef ZOR_POISON_FREE_BLOCKS
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Block), bytes - sizeof(Block));
#endif
}

void Open([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef ZOR_POISON_FREE_BLOCKS
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Block), bytes - sizeof(Block));
#endif
}

struct Stack {
    Block* top = nullptr;
    std::size_t count = 0;
};

void Push(Stack& stack, void* storage, std::size_t sizeClass) {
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
void Fetch(const Block* block, std::size_t sizeClass) {
    if (block != nullptr) {
        __builtin_prefetch(block, 1);
        if (SizeOf(sizeClass) > 64)
            __builtin_prefetch(reinterpret_cast<const char*>(block) + 64, 1);
    }
}

void* Pop(Stack& stack, std::size_t sizeClass) {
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

void FreeAll(Stack& stack, std::size_t sizeClass) {
    while (stack.top != nullptr)
        ::operator delete(Pop(stack, sizeClass));
}

// The stacks threads handed over, per size; never destroyed, since blocks are still released
// while the program's statics go away.
struct Depot {
    std::mutex lock;
    // Linked through nextStack; count is the number of stacks.
    std::array<Stack, kClasses> stacks{};
    std::size_t bytes = 0;
};

Depot& TheDepot() {
    static Depot* const depot = new Depot();
    return *depot;
}

// Gives `stack` to the depot, or back to the heap when the depot holds enough of its size, and
// leaves it empty. Out of line, so that a release keeps to a few registers.
[[gnu::noinline]] void HandOver(Stack& stack, std::size_t sizeClass) {
    Block* first = stack.top;
    first->count = stack.count;
    Depot& depot = TheDepot();
    {
        std::lock_guard guard(depot.lock);
        Stack& kept = depot.stacks[sizeClass];
        const std::size_t bytes = stack.count * SizeOf(sizeClass);
        if (depot.bytes + bytes <= BlockPool::MaxDepotBytes) {
            first->nextStack = kept.top;
            kept.top = first;
            ++kept.count;
            depot.bytes += bytes;
            stack = Stack{};
            return;
        }
    }
    FreeAll(stack, sizeClass);
}

// Fills the empty `stack` from the depot; false when the depot has no stack of its size.
bool TakeOver(Stack& stack, std::size_t sizeClass) {
    Depot& depot = TheDepot();
    Block* first = nullptr;
    {
        std::lock_guard guard(depot.lock);
        Stack& kept = depot.stacks[sizeClass];
        if (kept.top == nullptr)
            return false;
        first = kept.top;
        kept.top = first->nextStack;
        --kept.count;
        depot.bytes -= first->count * SizeOf(sizeClass);
    }
    stack.top = first;
    stack.count = first->count;
    return true;
}

struct ThreadCache {
    std::array<Stack, kClasses> stacks{};
    ~ThreadCache();
};

// This thread's cache once it exists, so the usual path tests a plain pointer rather than the
// guard of a thread_local with a destructor. Set once the cache is destroyed: blocks released
// later go straight to the heap.
thread_local ThreadCache* tCache = nullptr;
thread_local bool tCacheGone = false;

ThreadCache* ThisThreadCache() {
    if (tCacheGone)
        return nullptr;
    thread_local ThreadCache cache;
    tCache = &cache;
    return &cache;
}

ThreadCache::~ThreadCache() {
    tCache = nullptr;
    tCacheGone = true;
    for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
        if (stacks[sizeClass].top != nullptr)
            HandOver(stacks[sizeClass], sizeClass);
    }
}

// Out of line, so that the usual paths keep to a few registers.
[[gnu::noinline]] void* AllocateFromDepotOrHeap(std::size_t sizeClass) {
    if (ThreadCache* cache = ThisThreadCache()) {
        Stack& stack = cache->stacks[sizeClass];
        if (stack.top != nullptr || TakeOver(stack, sizeClass))
            return Pop(stack, sizeClass);
    }
    return ::operator new(SizeOf(sizeClass));
}

[[gnu::noinline]] void ReleaseToNewCacheOrHeap(void* block, std::size_t sizeClass) {
    ThreadCache* cache = ThisThreadCache();
    if (cache == nullptr) {
        ::operator delete(block);
        return;
    }
    Push(cache->stacks[sizeClass], block, sizeClass);
}

}  // namespace

void* BlockPool::Allocate(std::size_t bytes) {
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

void BlockPool::Release(void* block, std::size_t bytes) noexcept {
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

}  // namespace MessagePack
