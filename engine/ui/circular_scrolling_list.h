#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A list of boxes dragged along one axis that wraps round: a box leaving one end comes back
// at the other. While `isLocked` is set, dragging and the wheel do nothing.
class CircularScrollingList final : public UIBehaviour {
public:
    enum class Direction : std::int32_t { Vertical = 0, Horizontal = 1 };

    void Start() override { Arrange(); }

    std::vector<Ref<RectTransform>> listBoxes;
    Direction direction = Direction::Vertical;
    float boxGap = 100;  // local units between neighbouring boxes
    bool isLocked = false;
    float scrollSensitivity = 10;
    UIEvent<int> onCenteredContentChanged;

    // Moves the boxes by a distance in local units (nothing while locked).
    void Scroll(float distance);
    float offset() const { return offset_; }
    // The box nearest the centre.
    int centeredIndex() const;

    bool HandlesEvent(EventTriggerType type) const override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    void Arrange();
    float PositionOf(std::size_t i) const;

    float offset_ = 0;
    int centered_ = 0;
};

}  // namespace engine
