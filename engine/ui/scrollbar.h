#pragma once

#include <cstdint>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A bar with a handle of `size` (fraction of the bar) at `value` (0..1), dragged by the
// player or set by a scroll view.
class Scrollbar final : public Selectable {
public:
    enum class Direction : std::int32_t {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3
    };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float v);
    int numberOfSteps = 0;

    bool HandlesEvent(EventTriggerType type) const override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine
