#pragma once

#include <cstdint>

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; elastic and back
// curves overshoot in between).
enum class Ease : std::int32_t {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
