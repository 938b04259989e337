/*
 * Keeps one shared instance and sets up a ring of cylinder copies around a centre, leaving out the
 * points with no navigation mesh near them.
 */
#include "world/maps/player_conflict.h"

#include <cmath>
#include <numbers>

#include "engine/core/singleton.h"
#include "engine/nav/nav_mesh.h"

namespace world {

void PlayerConflict::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

int PlayerConflict::CreateCircularBarrier(const engine::ObjectTemplate& cylinder,
                                          const engine::Transform& centre) {
    constexpr float kSampleRadius = 5.0f;
    constexpr float kRaise = 10.0f;
    const engine::Vector3 origin = centre.position();
    int placed = 0;
    for (int i = 0; i < RingPoints; ++i) {
        // Thirty points lie 12 degrees apart: i = 0 is 100 units along +x from the centre, i = 15
        // is 100 units along -x.
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> /
                        static_cast<float>(RingPoints);
        const engine::Vector3 candidate =
            origin + engine::Vector3{RingRadius * std::cos(a), 0, RingRadius * std::sin(a)};
        // Converts the angle back to degrees; i = 5 turns the copy by 60.
        const engine::Quaternion turn =
            engine::Quaternion::Euler({0, a * 180.0f / std::numbers::pi_v<float>, 0});
        engine::NavMeshHit hit;
        if (engine::Navigation::SamplePosition(candidate, hit, kSampleRadius)) {
            // Only the height comes from the mesh, so the copy stays on the circle.
            engine::Object::Instantiate(cylinder, {candidate.x, hit.position.y, candidate.z}, turn);
            ++placed;
            continue;
        }
        // The second try reaches mesh above the first sample. The copy then stands at the raised
        // height, and a point that fails twice is not counted.
        const engine::Vector3 raised = candidate + engine::Vector3{0, kRaise, 0};
        if (engine::Navigation::SamplePosition(raised, hit, kSampleRadius)) {
            engine::Object::Instantiate(cylinder, raised, turn);
            ++placed;
        }
    }
    return placed;
}

}  // namespace world
