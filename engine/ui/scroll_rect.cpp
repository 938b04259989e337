/*
 * Moves a content rectangle behind a viewport and keeps two optional scrollbars and a change event
 * in step with it. Drag and wheel input turn into a wanted anchored position for MoveContentTo,
 * while scrollbars and code hand a 0 to 1 position to SetNormalized; both write the content's
 * anchored position. No scroll position is stored: ContentBounds works it out from the two
 * rectangles, and Normalized and SyncScrollbars read it from there.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

void ScrollRect::Start() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalized(0, v); });
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.AddListener([this](float v) { SetNormalized(1, v); });
    SyncScrollbars();
}

RectTransform* ScrollRect::View() const {
    if (viewport)
        return viewport.get();
    return &rectTransform();
}

// Index 0 is x and 1 is y. On false b stays unset, so callers must test the result before reading
// it.
bool ScrollRect::ContentBounds(Bounds& b) const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v)
        return false;
    // In the viewport's local units; the content is expected as a child of the viewport.
    Rect vr = v->rect();
    Vector2 vs{vr.width, vr.height};
    Vector2 cs = c->LocalSizeIn(vs);
    Vector2 amin = c->anchorMin(), amax = c->anchorMax(), pv = c->pivot();
    Vector2 ap = c->anchoredPosition();
    auto ls = c->transform().localScale();
    for (int i = 0; i < 2; ++i) {
        float vmin = i == 0 ? vr.x : vr.y;
        float vsz = i == 0 ? vs.x : vs.y;
        float a0 = i == 0 ? amin.x : amin.y, a1 = i == 0 ? amax.x : amax.y;
        float p = i == 0 ? pv.x : pv.y;
        float size = (i == 0 ? cs.x : cs.y) * (i == 0 ? ls.x : ls.y);
        // The point at the pivot's fraction between the anchors, plus the offset. With vmin -50,
        // vsz 100, anchors 0 and 1, pivot 0.5 and offset 10 it is 10; a size of 300 then puts min
        // at -140.
        float pivotPos = vmin + vsz * (a0 + (a1 - a0) * p) + (i == 0 ? ap.x : ap.y);
        b.min[i] = pivotPos - p * size;
        b.size[i] = size;
        b.viewMin[i] = vmin;
        b.viewSize[i] = vsz;
    }
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Bounds b;
    if (!ContentBounds(b))
        return 0;
    float hidden = b.size[axis] - b.viewSize[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0)
        return b.viewMin[axis] > b.min[axis] ? 1.0f : 0.0f;
    return (b.viewMin[axis] - b.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(int axis, float v, bool notify) {
    Bounds b;
    if (!ContentBounds(b))
        return;
    float hidden = b.size[axis] - b.viewSize[axis];
    // The inverse of Normalized: with viewMin 0 and 200 units hidden, 0.25 puts the content's min
    // at -50. v is not clamped here.
    float newMin = b.viewMin[axis] - v * hidden;
    float offset = newMin - b.min[axis];
    if (offset == 0)
        return;
    Vector2 ap = content->anchoredPosition();
    (axis == 0 ? ap.x : ap.y) += offset;
    content->SetAnchoredPosition(ap);
    // Sets the bars without notifying, so a scrollbar change that led here does not call back into
    // SetNormalized.
    SyncScrollbars();
    if (notify)
        onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    // Both axes move silently, so listeners get one event carrying the final pair.
    SetNormalized(0, v.x, false);
    SetNormalized(1, v.y, false);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SyncScrollbars() {
    Bounds b;
    if (!ContentBounds(b))
        return;
    auto sync = [&](Scrollbar* bar, int axis) {
        if (!bar)
            return;
        bar->SetSize(b.size[axis] > 0 ? Mathf::Clamp01(b.viewSize[axis] / b.size[axis]) : 1);
        bar->SetValueWithoutNotify(Normalized(axis));
    };
    sync(horizontalScrollbar.get(), 0);
    sync(verticalScrollbar.get(), 1);
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    if (!content)
        return;
    Vector2 ap = content->anchoredPosition();
    if (horizontal)
        ap.x = anchored.x;
    if (vertical)
        ap.y = anchored.y;
    if (ap == content->anchoredPosition())
        return;
    content->SetAnchoredPosition(ap);
    // Kept inside: the content never leaves an edge of the viewport open.
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        float n = Normalized(axis);
        if (n < 0 || n > 1)
            SetNormalized(axis, Mathf::Clamp01(n), false);
    }
    SyncScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::HandlesEvent(EventTriggerType type) const {
    switch (type) {
        case EventTriggerType::InitializePotentialDrag:
        case EventTriggerType::BeginDrag:
        case EventTriggerType::Drag:
        case EventTriggerType::EndDrag:
        case EventTriggerType::Scroll:
            return true;
        default:
            return false;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !content)
        return;
    dragging_ = true;
    dragStartContent_ = content->anchoredPosition();
    // From where the finger went down, so the content stays under it.
    dragStartPointer_ = e.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content)
        return;
    auto g = View()->ComputeGeometry();
    Vector2 d = e.position - dragStartPointer_;
    // Screen distance to local units: 30 at scale 2 is 15. An axis with zero scale stays put
    // instead of dividing by zero.
    Vector2 local{g.unitScale.x != 0 ? d.x / g.unitScale.x : 0,
                  g.unitScale.y != 0 ? d.y / g.unitScale.y : 0};
    // Start plus the whole distance, not a step per event, so clamping at an end builds up no
    // drift.
    MoveContentTo(dragStartContent_ + local);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content)
        return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;
    // One axis only: the wheel moves along whichever is switched on.
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y))
            d.y = d.x;
        d.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x))
            d.x = d.y;
        d.y = 0;
    }
    MoveContentTo(content->anchoredPosition() + d * scrollSensitivity);
}

}  // namespace engine
