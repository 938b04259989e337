/*
 * Checks that ParallelFor covers an index range exactly once, gives usable results on plain
 * arrays, and passes a body's exception on to the caller. Results are read after the call returns,
 * so the tests also rely on it waiting for its work.
 */
#include "engine/platform/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

using engine::ParallelFor;

TEST(ParallelFor, VisitsEveryIndexOnceForAnyBatchSize) {
    for (std::size_t count : {0u, 1u, 7u, 1000u}) {
        // Covers a batch size of zero and one larger than every count.
        for (std::size_t batch : {0u, 1u, 3u, 64u, 5000u}) {
            std::vector<int> hits(count, 0);
            // Plain ints are enough because different indexes touch different elements.
            ParallelFor(count, batch, [&](std::size_t i) { ++hits[i]; });
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(hits[i], 1) << count << "/" << batch << " at " << i;
        }
    }
}

TEST(ParallelFor, MovesPlainArraysLikeTheAvatarJob) {
    const std::size_t n = 500;
    std::vector<float> position(n, 0), target(n), speed(n, 10);
    for (std::size_t i = 0; i < n; ++i)
        target[i] = static_cast<float>(i % 7);
    // A step is 10 * 0.1 = 1, so a target of 3 leaves the position at 1 and a target of 0 leaves
    // it at 0.
    ParallelFor(n, 16, [&](std::size_t i) {
        float step = speed[i] * 0.1f;
        position[i] = position[i] + std::min(step, target[i] - position[i]);
    });
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(position[i], std::min(1.0f, target[i]));
}

TEST(ParallelFor, RethrowsTheFirstFailureAfterEveryBatch) {
    std::atomic<int> ran{0};
    EXPECT_THROW(ParallelFor(100, 4,
                             [&](std::size_t i) {
                                 ++ran;
                                 if (i == 10)
                                     throw std::runtime_error("bad index");
                             }),
                 std::runtime_error);
    // A throw in a batch of 4 can skip at most three later indexes, hence 100 - 3.
    EXPECT_GE(ran.load(), 97);  // the failing batch stops after its index; the rest run
    // A call from inside a body runs in place.
    std::atomic<int> inner{0};
    // Eight outer calls with four inner ones each make 32.
    ParallelFor(8, 1, [&](std::size_t) { ParallelFor(4, 1, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner.load(), 32);
    EXPECT_GE(engine::JobWorkerCount(), 1u);
}

}  // namespace
