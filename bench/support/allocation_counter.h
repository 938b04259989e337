#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Heap use seen through malloc, calloc, realloc and memalign on every thread of the benchmark
// executable. Counting through malloc catches what operator new does not see (arena allocators
// such as msgpack-cxx's zone take their chunks from malloc).
struct HeapTally {
    std::uint64_t allocations = 0;
    // Usable bytes of the blocks handed out and of those given back.
    std::uint64_t allocatedBytes = 0;
    std::uint64_t freedBytes = 0;

    HeapTally operator-(const HeapTally& earlier) const {
        return {allocations - earlier.allocations, allocatedBytes - earlier.allocatedBytes,
                freedBytes - earlier.freedBytes};
    }
    std::int64_t liveBytes() const {
        return static_cast<std::int64_t>(allocatedBytes) - static_cast<std::int64_t>(freedBytes);
    }
};

// Counting is off until a benchmark turns it on: the timed loops run without it.
class HeapCounter {
public:
    HeapCounter();
    ~HeapCounter();
    HeapCounter(const HeapCounter&) = delete;
    HeapCounter& operator=(const HeapCounter&) = delete;

    // What was counted since construction.
    HeapTally Since() const;

private:
    HeapTally start_;
};

// Runs `op` `times` times with counting on and returns the allocations per run.
template <typename Op>
double AllocationsPerRun(Op&& op, int times = 64) {
    HeapCounter counter;
    for (int i = 0; i < times; ++i)
        op();
    return static_cast<double>(counter.Since().allocations) / times;
}

}  // namespace bench
