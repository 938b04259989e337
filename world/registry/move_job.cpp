/*
 * Moves each moving avatar's position straight toward its target by one time step, over plain
 * arrays that the job workers share out.
 */
#include "world/registry/move_job.h"

#include "engine/platform/parallel_for.h"

namespace world {

void MoveJob::Execute(std::size_t i) const {
    if (!isMoving[i])
        return;
    const engine::Vector3 position = positionArray[i];
    const engine::Vector3 target = targetPositionArray[i];
    if (position == target)
        return;
    // At 4 units per second and 0.02 s the step is 0.08. A target 0.05 away is landed on exactly;
    // one 2 away is approached by 0.04 of the delta.
    const float step = moveVelocity[i] * deltaTime;
    const engine::Vector3 delta = target - position;
    const float d = delta.magnitude();
    // The test for zero also keeps the division below defined.
    if (d <= step || d == 0.0f)
        positionArray[i] = target;
    else
        positionArray[i] = position + delta * (step / d);
}

void MoveJob::Schedule(std::size_t batchSize) const {
    // positionArray sets the count, so the other spans must be at least as long.
    engine::ParallelFor(positionArray.size(), batchSize, [this](std::size_t i) { Execute(i); });
}

}  // namespace world
