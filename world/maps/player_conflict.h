#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace world {

// Builds the duel ring; persistent, the first copy wins.
class PlayerConflict : public engine::Component {
public:
    static inline engine::Ref<PlayerConflict> instance;

    static constexpr int RingPoints = 30;
    static constexpr float RingRadius = 100.0f;

    void Awake() override;

    // Copies of the cylinder on the navigation mesh around the centre; answers how many.
    int CreateCircularBarrier(const engine::ObjectTemplate& cylinder,
                              const engine::Transform& centre);
};

}  // namespace world
