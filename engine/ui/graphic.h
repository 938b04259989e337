#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Base of the widgets that draw: images and labels. A raycast target takes pointer hits
// inside its rectangle.
class Graphic : public RectPart {
public:
    void Awake() override { rectTransform().SetGraphic(this); }
    void OnDestroy() override { Unlink(&RectTransform::graphic, &RectTransform::SetGraphic); }

    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
