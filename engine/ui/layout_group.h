#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Base of the components that place the active children of their widget. The layout pass
// calls Arrange before it places the children; children are pinned to the top left corner
// and given positions and sizes in local units.
class LayoutGroup : public RectPart {
public:
    void Awake() override { rectTransform().SetLayoutGroup(this); }
    void OnDestroy() override {
        Unlink(&RectTransform::layoutGroup, &RectTransform::SetLayoutGroup);
    }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside a rectangle of the given local size.
    virtual void Arrange(Vector2 size) = 0;
    // The size the children need with padding and spacing.
    virtual Vector2 PreferredSize() const = 0;

protected:
    // Active children that have a rectangle, in order (kept until the next call).
    const std::vector<RectTransform*>& LayoutChildren() const;
    // Puts a child's top left corner at (x, y) below and right of the top left corner.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // Alignment as fractions: 0 left / top, 0.5 centre, 1 right / bottom.
    Vector2 AlignmentFraction() const;

private:
    mutable std::vector<RectTransform*> children_;
};

// Width and height a widget asks for: its layout group's, its label's text size, or its own.
Vector2 PreferredSizeOf(const RectTransform& rt);

}  // namespace engine
