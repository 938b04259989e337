#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase : std::int32_t {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

// One finger on the screen this frame, in virtual screen pixels.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
