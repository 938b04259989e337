/*
 * Finds and creates rectangles and computes where they lie on the screen. Geometry is worked out
 * on demand: a recursion climbs to the root canvas, or to the topmost rectangle when there is
 * none, then applies each child's anchors, pivot, offset and scale on the way back down. The
 * setters invert that arithmetic, so a change to ChildGeometry or LocalSizeIn must be mirrored in
 * them.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* FindRectTransform(const GameObject& go) {
    // The class is final, so an exact type match misses no derived class and makes the static
    // casts below valid.
    const std::type_info& want = typeid(RectTransform);
    const auto& comps = go.components();
    // Nearly always right after the transform; comparing the type records by address is
    // quick, the full comparison covers records duplicated across shared objects.
    if (comps.size() > 1) {
        const Component& c = *comps[1];
        // A component that is no longer alive is skipped, so Of adds a new rectangle instead of
        // returning a dying one.
        if (&typeid(c) == &want && c.isAlive())
            return static_cast<RectTransform*>(comps[1].get());
    }
    for (auto& c : comps) {
        const Component& comp = *c;
        if (typeid(comp) == want && comp.isAlive())
            return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = FindRectTransform(go))
        return *rt;
    return *go.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    auto* go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return Of(*go);
}

Vector2 RectTransform::anchoredPosition() const {
    auto p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Depth is kept; only x and y belong to the anchored position.
    auto p = transform().localPosition();
    transform().SetLocalPosition({v.x, v.y, p.z});
}

RectTransform* RectTransform::parentRect() const {
    // Ancestors without a rectangle are stepped over, so the result may be further up than the
    // direct parent.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* rt = FindRectTransform(*p))
            return rt;
    }
    return nullptr;
}

Vector2 RectTransform::LocalSizeIn(Vector2 parentLocalSize) const {
    // The anchors' share of the parent plus the delta: in a parent 800 wide, anchors 0.25 to 0.75
    // and a delta of -20 give 380. With equal anchors the delta is the size itself.
    return {parentLocalSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentLocalSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

RectGeometry RectTransform::ChildGeometry(const RectGeometry& parent,
                                          Vector2 parentLocalSize) const {
    Vector2 size = LocalSizeIn(parentLocalSize);
    Vector2 ap = anchoredPosition();
    auto ls = transform().localScale();
    RectGeometry g;
    // The offset counts from the pivot's place between the anchors. With a parent 1600 pixels wide
    // from x 0 at scale 2, centred anchors and pivot, offset 10 and size 100, the pivot lands at
    // 820 and the rectangle spans 720 to 920.
    Vector2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    g.pivotScreen = {parent.screen.x + parent.screen.width * ref.x + ap.x * parent.unitScale.x,
                     parent.screen.y + parent.screen.height * ref.y + ap.y * parent.unitScale.y};
    // The widget's own scale resizes it and its children but not its own offset, which is in
    // parent units.
    g.unitScale = {parent.unitScale.x * ls.x, parent.unitScale.y * ls.y};
    float w = size.x * g.unitScale.x;
    float h = size.y * g.unitScale.y;
    g.screen = {g.pivotScreen.x - pivot_.x * w, g.pivotScreen.y - pivot_.y * h, w, h};
    return g;
}

namespace {

// Geometry and local size of a rectangle, walking up to its root canvas.
RectGeometry Compute(const RectTransform& rt, Vector2& localSize) {
    Canvas* canvas = rt.canvas();
    RectTransform* parent = rt.parentRect();
    // A root canvas ends the climb, as does a canvas with no rectangle above it; a nested canvas
    // is placed like an ordinary widget.
    if (canvas && (canvas->isRootCanvas() || !parent)) {
        auto g = canvas->RootGeometry();
        localSize = canvas->RootLocalSize();
        return g;
    }
    if (!parent) {
        // A rectangle outside any canvas is placed in world units at the origin.
        localSize = rt.LocalSizeIn({0, 0});
        return rt.ChildGeometry(RectGeometry{}, {0, 0});
    }
    // The parent's local size travels beside its geometry, since dividing the screen size by the
    // scale would fail at scale 0.
    Vector2 parentSize;
    auto pg = Compute(*parent, parentSize);
    localSize = rt.LocalSizeIn(parentSize);
    return rt.ChildGeometry(pg, parentSize);
}

}  // namespace

RectGeometry RectTransform::ComputeGeometry() const {
    Vector2 size;
    return Compute(*this, size);
}

Rect RectTransform::rect() const {
    Vector2 size;
    Compute(*this, size);
    // Relative to the pivot: a width of 100 with a centred pivot starts at -50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetScreenPosition(Vector2 point) {
    auto g = ComputeGeometry();
    Vector2 unit = Vector2::one();
    // ChildGeometry multiplies the offset by the parent's scale, so the pixel distance is divided
    // by that scale and not by the widget's own.
    if (auto* p = parentRect(); p && !(canvas_ && canvas_->isRootCanvas()))
        unit = p->ComputeGeometry().unitScale;
    // At zero scale no offset can reach the point; the widget stays where it is.
    if (unit.x == 0 || unit.y == 0)
        return;
    Vector2 d = point - g.pivotScreen;
    SetAnchoredPosition(anchoredPosition() + Vector2{d.x / unit.x, d.y / unit.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize;
    if (auto* p = parentRect())
        Compute(*p, parentSize);
    int i = static_cast<int>(axis);
    // LocalSizeIn solved for the delta: 300 wanted in a parent 800 wide with anchors 0 to 1 stores
    // -500. The size holds until the parent's size or the anchors change.
    if (i == 0)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

}  // namespace engine
