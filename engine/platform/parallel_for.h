#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs body(i) for every i in [0, count) on the job workers and the calling thread, handing
// out `batchSize` indices at a time (at least one), and returns when all have run. The body
// may touch only its own elements of plain arrays. The first exception a body throws is
// rethrown here once every batch is done; a call from inside a body runs in place.
void ParallelFor(std::size_t count, std::size_t batchSize,
                 const std::function<void(std::size_t)>& body);

// How many threads share the work (the calling one included).
std::size_t JobWorkerCount();

}  // namespace engine
