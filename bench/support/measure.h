#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

namespace bench {

// Times `once` in the benchmark's loop, then counts its allocations apart from the timing.
template <typename Op>
void Measure(benchmark::State& state, Op&& once) {
    for (auto _ : state)
        once();
    state.counters["allocs/op"] = AllocationsPerRun(once);
}

}  // namespace bench
