/*
 * An axis-aligned rectangle stored as its minimum corner and size.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vector2 p) const {
        // The far edges are excluded, so an empty rectangle contains no point.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
