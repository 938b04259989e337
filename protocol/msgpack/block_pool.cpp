#include "protocol/msgpack/block_pool.h"

#include <array>
#include <mutex>

namespace MessagePack::BlockPoolDetail {

namespace {

// A block starts on a cache line: a message of up to a line is one line to fetch, on the
// thread that makes it and on the one that releases it.
constexpr std::align_val_t kBlockAlignment{64};

void* NewBlock(std::size_t sizeClass) {
    return ::operator new(SizeOf(sizeClass), kBlockAlignment);
}

void DeleteBlock(void* block) {
    ::operator delete(block, kBlockAlignment);
}

void FreeAll(Stack& stack, std::size_t sizeClass) {
    while (stack.top != nullptr)
        DeleteBlock(Pop(stack, sizeClass));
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

// Set once this thread's cache is destroyed.
thread_local bool tCacheGone = false;

ThreadCache* ThisThreadCache() {
    if (tCacheGone)
        return nullptr;
    thread_local ThreadCache cache;
    tCache = &cache;
    return &cache;
}

}  // namespace

void HandOver(Stack& stack, std::size_t sizeClass) {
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

ThreadCache::~ThreadCache() {
    tCache = nullptr;
    tCacheGone = true;
    for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
        if (stacks[sizeClass].top != nullptr)
            HandOver(stacks[sizeClass], sizeClass);
    }
}

void* AllocateFromDepotOrHeap(std::size_t sizeClass) {
    if (ThreadCache* cache = ThisThreadCache()) {
        Stack& stack = cache->stacks[sizeClass];
        if (stack.top != nullptr || TakeOver(stack, sizeClass))
            return Pop(stack, sizeClass);
    }
    return NewBlock(sizeClass);
}

void ReleaseToNewCacheOrHeap(void* block, std::size_t sizeClass) {
    ThreadCache* cache = ThisThreadCache();
    if (cache == nullptr) {
        DeleteBlock(block);
        return;
    }
    Push(cache->stacks[sizeClass], block, sizeClass);
}

}  // namespace MessagePack::BlockPoolDetail
