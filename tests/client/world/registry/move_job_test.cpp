/*
 * Checks the movement job against itself and against known results. A seeded crowd is stepped
 * twenty times through Execute, one index after another, and the same crowd again through Schedule
 * with several batch sizes; the final positions must match byte for byte. A table of single steps
 * then pins down where one unit lands. The job writes through spans into arrays the test owns, so
 * the results are read from those arrays after Schedule returns.
 */
#include "world/registry/move_job.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::Vector3;

// A crowd with every kind of step: standing, at the target, arriving, overshooting, walking.
struct Crowd {
    // The fixed seed makes two crowds of the same size identical, so the serial and parallel runs
    // start from the same data.
    explicit Crowd(std::size_t n) : positions(n), targets(n), speeds(n), moving(new bool[n]) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(-100, 100);
        for (std::size_t i = 0; i < n; ++i) {
            positions[i] = {place(random), 0, place(random)};
            switch (i % 5) {
                case 0:
                    targets[i] = positions[i];
                    break;
                case 1:
                    targets[i] = positions[i] + Vector3{0.1f, 0, 0};
                    break;
                default:
                    targets[i] = {place(random), place(random) * 0.01f, place(random)};
            }
            // The sum lies between 0 and 200, so no speed is negative.
            speeds[i] = (i % 7 == 0) ? 0.0f : place(random) + 100;
            moving[i] = i % 11 != 0;
        }
    }
    world::MoveJob Job(float dt) {
        return {positions, targets, speeds, dt, std::span<const bool>(moving.get(), speeds.size())};
    }
    std::vector<Vector3> positions, targets;
    std::vector<float> speeds;
    // A plain array, because std::vector<bool> packs its bits and cannot back a span of bool.
    std::unique_ptr<bool[]> moving;
};

TEST(MoveJob, TheParallelPassGivesTheSerialResultsBitForBit) {
    constexpr std::size_t n = 3001;
    Crowd serial(n);
    for (int step = 0; step < 20; ++step) {
        const auto job = serial.Job(1.0f / 30.0f);
        for (std::size_t i = 0; i < n; ++i)
            job.Execute(i);
    }
    // 3001 is no multiple of 7 or 64, so those runs end in a short batch (5 and 57 units); n puts
    // the whole crowd in one.
    for (std::size_t batch : {std::size_t{1}, std::size_t{7}, std::size_t{64}, n}) {
        Crowd parallel(n);
        for (int step = 0; step < 20; ++step)
            parallel.Job(1.0f / 30.0f).Schedule(batch);
        EXPECT_EQ(
            std::memcmp(parallel.positions.data(), serial.positions.data(), n * sizeof(Vector3)), 0)
            << "batch " << batch;
    }
}

TEST(MoveJob, StepsLandExactlyAndLeaveTheOthersAlone) {
    struct Case {
        Vector3 position, target;
        float speed;
        bool moving;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 4}, 10, true, {3, 0, 4}},       // the step passes the target
        {{0, 0, 0}, {3, 0, 4}, 5, true, {3, 0, 4}},        // the step reaches it exactly
        {{0, 0, 0}, {3, 0, 4}, 2.5f, true, {1.5f, 0, 2}},  // half way
        {{1, 2, 3}, {1, 2, 3}, 5, true, {1, 2, 3}},        // already there
        {{0, 0, 0}, {3, 0, 4}, 5, false, {0, 0, 0}},       // not walking
        {{0, 0, 0}, {3, 0, 4}, 0, true, {0, 0, 0}},        // no speed
    };
    for (const Case& c : cases) {
        Vector3 position = c.position;
        const bool moving = c.moving;
        // With a time step of 1 the speed is the distance walked. The target is 5 away (3-4-5
        // triangle), so 2.5 covers half.
        const world::MoveJob job{{&position, 1}, {&c.target, 1}, {&c.speed, 1}, 1.0f, {&moving, 1}};
        job.Schedule(1);
        EXPECT_EQ(position, c.expected) << c.speed << " " << c.moving;
    }
}

}  // namespace
