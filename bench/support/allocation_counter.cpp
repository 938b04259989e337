/*
 * Replaces the program's malloc family with wrappers that tally allocations and bytes while at
 * least one HeapCounter lives. The totals are shared by all threads and never reset; each counter
 * stores a snapshot at its start and reports the difference.
 */
#include "bench/support/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

// The executable's own malloc family forwards to glibc's and counts while a HeapCounter lives.
// operator new reaches malloc, so it is counted once, here.
extern "C" {
// The wrappers must call these names, as calling malloc from malloc would recurse.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

// A count, not a flag, so overlapping HeapCounters work and tallying stops with the last one.
std::atomic<int> counters{0};
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> allocatedBytes{0};
std::atomic<std::uint64_t> freedBytes{0};

void* Counted(void* p) {
    if (p != nullptr && counters.load(std::memory_order_relaxed) > 0) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        // Adds the block's usable size, which can exceed the size requested; Released uses the
        // same measure, so both sides match.
        allocatedBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
    }
    return p;
}

// Must run before the block is given back, because its size is read from the live block. Blocks
// allocated before counting began are tallied here too.
void Released(void* p) {
    if (p != nullptr && counters.load(std::memory_order_relaxed) > 0)
        freedBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    return Counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* p, std::size_t size) {
    // A resize counts as one release and one new allocation, even if the block stays in place.
    Released(p);
    return Counted(__libc_realloc(p, size));
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = Counted(__libc_memalign(alignment, size));
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p) {
    Released(p);
    __libc_free(p);
}

}  // extern "C"

namespace bench {

namespace {

HeapTally Now() {
    return {allocations.load(std::memory_order_relaxed),
            allocatedBytes.load(std::memory_order_relaxed),
            freedBytes.load(std::memory_order_relaxed)};
}

}  // namespace

HeapCounter::HeapCounter() {
    start_ = Now();
    counters.fetch_add(1, std::memory_order_relaxed);
}

HeapCounter::~HeapCounter() {
    counters.fetch_sub(1, std::memory_order_relaxed);
}

HeapTally HeapCounter::Since() const {
    return Now() - start_;
}

}  // namespace bench
