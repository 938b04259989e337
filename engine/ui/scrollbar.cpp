/*
 * Keeps a handle's anchors in step with a value and a size, both held within 0 to 1. Presses and
 * drags go through FollowPointer to Set, which notifies; a scroll view uses SetSize and
 * SetValueWithoutNotify, which do not.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

namespace engine {

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced stops, both ends included: with 5 steps, 0.6 becomes round(2.4) / 4 =
    // 0.5.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) /
            static_cast<float>(numberOfSteps - 1);
    if (v == value_)
        return;
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    auto* h = handleRect.get();
    if (!h)
        return;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // The handle travels only the part it does not cover: size 0.2 and value 0.5 span 0.4 to 0.6.
    float lo = (1 - size_) * (reverse ? 1 - value_ : value_);
    float hi = lo + size_;
    Vector2 amin = h->anchorMin(), amax = h->anchorMax();
    (vertical ? amin.y : amin.x) = lo;
    (vertical ? amax.y : amax.x) = hi;
    h->SetAnchors(amin, amax);
}

bool Scrollbar::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag ||
           Selectable::HandlesEvent(type);
}

void Scrollbar::FollowPointer(const PointerEventData& e) {
    if (!IsInteractable() || e.button != InputButton::Left)
        return;
    Rect r = rectTransform().ComputeGeometry().screen;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = (vertical ? r.height : r.width) * (1 - size_);
    if (len <= 0)
        return;
    // The value follows the handle's centre, half a handle in from each end: a bar 200 long with
    // size 0.2 has start 20 and len 160, so 100 along gives 0.5.
    float start = (vertical ? r.y : r.x) + (vertical ? r.height : r.width) * size_ / 2;
    float t = Mathf::Clamp01(((vertical ? e.position.y : e.position.x) - start) / len);
    SetValue(reverse ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FollowPointer(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace engine
