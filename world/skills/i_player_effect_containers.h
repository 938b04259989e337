#pragma once

#include <cstdint>

#include "engine/core/transform.h"

namespace world {

// Where skill effects attach on the own character (the equipment component's effect
// containers); avatars carry EffectClientSpawner instead.
class IPlayerEffectContainers {
public:
    enum class Point : std::uint8_t {
        head,
        mainBodyParent,
        rightHand,
        leftHand,
        rightFoot,
        leftFoot,
        mainBody,
        floor,
        sword
    };

    virtual ~IPlayerEffectContainers() = default;
    // Null when the character has no such point.
    virtual engine::Transform* EffectContainer(Point point) const = 0;
};

}  // namespace world
