#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"

namespace world {

// A projectile counts as arrived within this distance of its check point.
inline constexpr float kArrivalReach = 113.0f;
// The default of the longest a projectile lives.
inline constexpr float kProjectileMaxLife = 10.0f;

// The unit vector from one point to another; zero when they are 0.00001 or less apart.
engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to);

// Creates the projectile at `from` looking at `to` with its rigid body flying there at
// `speed`; it is destroyed after `maxLife` seconds at the latest.
engine::GameObject* LaunchProjectile(const engine::ObjectTemplate& projectile, engine::Vector3 from,
                                     engine::Vector3 to, float speed, float maxLife);

// After the flight time: the projectile, when it still exists, is active and lies within reach
// of the check point, is destroyed.
engine::Task ProjectileArrival(engine::Ref<engine::GameObject> projectile, float flightSeconds,
                               engine::Vector3 checkPoint);

}  // namespace world
