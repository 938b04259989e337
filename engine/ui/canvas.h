#pragma once

#include <cstdint>

#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode : std::int32_t {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2
};

// The root of a widget tree, or a nested canvas inside one. Screen-space canvases cover the
// virtual screen and take pointer hits; world-space canvases are laid out in world units and
// drawn in the world, not hit by the screen ray cast. A disabled canvas hides and stops its
// whole tree.
class Canvas final : public RectPart {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draw and hit order among canvases: higher is on top. A nested canvas keeps its root's
    // order unless overrideSorting is set.
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit: from the canvas scaler of a root canvas, else 1.
    float scaleFactor() const;
    // The canvas's own rectangle when it is a root.
    RectGeometry RootGeometry() const;
    Vector2 RootLocalSize() const;
};

}  // namespace engine
