#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// How a root canvas's units map to the virtual screen.
class CanvasScaler final : public RectPart {
public:
    enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;  // 0 width, 1 height, blended logarithmically between

    // Screen pixels per canvas unit for the current virtual screen size.
    float CurrentScale() const;
};

}  // namespace engine
