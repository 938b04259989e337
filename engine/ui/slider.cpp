/*
 * Holds a value between two bounds and draws it through the anchors of an optional fill and
 * handle. Pointer input becomes a 0 to 1 position in FollowPointer, SetNormalizedValue maps it
 * onto the bounds, and Set clamps, stores, redraws and notifies.
 */
#include "engine/ui/slider.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    // Sorting the bounds first lets a slider run with its minimum above its maximum.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_)
        return;
    value_ = c;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its place in the range may have moved:
    // value 5 in 0 to 10 sits at 0.5, and at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to measure, so the position is 0.
    return max_ == min_ ? 0 : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * Mathf::Clamp01(v));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    // Works on a copy and changes one axis, so the anchors across the slider keep their values.
    auto set = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (auto* f = fillRect.get()) {
        Vector2 amin = f->anchorMin(), amax = f->anchorMax();
        // The fill grows from the end where the value is lowest: at 0.3 it spans 0 to 0.3, or 0.7
        // to 1 when reversed.
        if (reverse) {
            amin = set(amin, 1 - n);
            amax = set(amax, 1);
        } else {
            amin = set(amin, 0);
            amax = set(amax, n);
        }
        f->SetAnchors(amin, amax);
    }
    if (auto* h = handleRect.get()) {
        float p = reverse ? 1 - n : n;
        h->SetAnchors(set(h->anchorMin(), p), set(h->anchorMax(), p));
    }
}

bool Slider::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag ||
           Selectable::HandlesEvent(type);
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!IsInteractable() || e.button != InputButton::Left)
        return;
    // Along the fill area (the fill's parent) when there is one, else along the slider.
    RectTransform* area = fillRect ? fillRect->parentRect() : nullptr;
    if (!area)
        area = &rectTransform();
    Rect r = area->ComputeGeometry().screen;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0)
        return;
    float t = vertical ? (e.position.y - r.y) / len : (e.position.x - r.x) / len;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Following the pointer here makes a press without a drag set the value too.
    FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace engine
