#pragma once

#include <cstdint>

#include "engine/ui/layout_group.h"

namespace engine {

// Sets a widget's size to what it asks for on the axes chosen.
class ContentSizeFitter final : public RectPart {
public:
    enum class FitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    void Awake() override { rectTransform().SetSizeFitter(this); }
    void OnDestroy() override { Unlink(&RectTransform::sizeFitter, &RectTransform::SetSizeFitter); }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit inside a parent of the given local size.
    void Fit(Vector2 parentLocalSize);
};

}  // namespace engine
