#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;

// Where a rectangle lies on the screen, in virtual screen pixels (origin bottom left, y up),
// and how many screen pixels one local unit covers on each axis.
struct RectGeometry {
    Rect screen;
    Vector2 pivotScreen;
    Vector2 unitScale = Vector2::one();
};

// The placement of a widget inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of its own rectangle), size delta and anchored position. The anchored
// position is the transform's local x and y, so moving the transform moves the widget.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The rectangle of an object, added when it has none.
    static RectTransform& Of(GameObject& go);
    // A new object with a rectangle under `parent`.
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);

    // The pivot's place on the virtual screen; setting it moves the widget there (a drag
    // image following the pointer).
    Vector2 screenPosition() const { return ComputeGeometry().pivotScreen; }
    void SetScreenPosition(Vector2 point);

    // Own rectangle in local units around the pivot, from the parent's current size.
    Rect rect() const;
    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Live screen placement, computed through the parents.
    RectGeometry ComputeGeometry() const;
    // Placement of a child of this geometry.
    RectGeometry ChildGeometry(const RectGeometry& parent, Vector2 parentLocalSize) const;
    // Screen rectangle found by the last layout pass.
    const Rect& screenRect() const { return lastScreen_; }

    RectTransform* parentRect() const;

    // Sibling components of the widget, kept by them.
    Graphic* graphic() const { return graphic_; }
    Canvas* canvas() const { return canvas_; }
    CanvasGroup* canvasGroup() const { return group_; }
    RectMask2D* mask() const { return mask_; }
    LayoutGroup* layoutGroup() const { return layout_; }
    ContentSizeFitter* sizeFitter() const { return fitter_; }
    void SetGraphic(Graphic* g) { graphic_ = g; }
    void SetCanvas(Canvas* c) { canvas_ = c; }
    void SetCanvasGroup(CanvasGroup* g) { group_ = g; }
    void SetMask(RectMask2D* m) { mask_ = m; }
    void SetLayoutGroup(LayoutGroup* l) { layout_ = l; }
    void SetSizeFitter(ContentSizeFitter* f) { fitter_ = f; }

    // Local size as the last layout pass found it.
    Vector2 lastLocalSize() const { return lastLocalSize_; }
    void SetLastLayout(const Rect& screen, Vector2 localSize) {
        lastScreen_ = screen;
        lastLocalSize_ = localSize;
    }

    // Local size inside a parent of the given local size.
    Vector2 LocalSizeIn(Vector2 parentLocalSize) const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Rect lastScreen_;
    Vector2 lastLocalSize_;
    Graphic* graphic_ = nullptr;
    Canvas* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask2D* mask_ = nullptr;
    LayoutGroup* layout_ = nullptr;
    ContentSizeFitter* fitter_ = nullptr;
};

// The rectangle of an object, or none; quicker than GetComponent on the UI's hot paths.
RectTransform* FindRectTransform(const GameObject& go);

// Base of widget parts that sit beside a rectangle and register themselves on it.
class RectPart : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

protected:
    // Clears this part's entry on its rectangle, when the rectangle still holds it.
    template <typename T>
    void Unlink(T* (RectTransform::*get)() const, void (RectTransform::*set)(T*)) {
        auto* rt = FindRectTransform(gameObject());
        if (rt && (rt->*get)() == this)
            (rt->*set)(nullptr);
    }
};

}  // namespace engine
