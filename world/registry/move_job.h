#pragma once

#include <cstddef>
#include <span>

#include "engine/math/vector.h"

namespace world {

// The avatars' movement step over plain arrays, one index at a time; indices touch only their
// own elements, so the engine's job workers may share them out.
struct MoveJob {
    std::span<engine::Vector3> positionArray;
    std::span<const engine::Vector3> targetPositionArray;
    std::span<const float> moveVelocity;  // units per second
    float deltaTime = 0;
    std::span<const bool> isMoving;

    // No arrival tolerance: an avatar is at its target only when a step lands on it.
    void Execute(std::size_t i) const;
    // Every index on the job workers, `batchSize` at a time; returns when all have run.
    void Schedule(std::size_t batchSize) const;
};

}  // namespace world
