/*
 * Places a ring of boxes from one running offset: a box's position follows from its index and that
 * offset, wrapped to the length of the ring. Drags and the wheel both go through Scroll, which
 * changes the offset, rearranges the boxes and reports a new centre box.
 */
#include "engine/ui/circular_scrolling_list.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

float CircularScrollingList::PositionOf(std::size_t i) const {
    float span = boxGap * static_cast<float>(listBoxes.size());
    if (span <= 0)
        return 0;
    // Wrapped into [-span / 2, span / 2) around the centre.
    float p = static_cast<float>(i) * boxGap + offset_ + span / 2;
    // Floor, unlike fmod, also brings negative values into range. With 5 boxes and gap 100 the
    // span is 500: box 4 at offset 0 has p = 650, wrapped to 150, so it sits at -100, just before
    // box 0.
    p = p - std::floor(p / span) * span;
    return p - span / 2;
}

void CircularScrollingList::Arrange() {
    for (std::size_t i = 0; i < listBoxes.size(); ++i) {
        auto* box = listBoxes[i].get();
        if (!box)
            continue;
        float p = PositionOf(i);
        // Vertical lists run downward from the first box.
        box->SetAnchoredPosition(direction == Direction::Vertical ? Vector2{0, -p} : Vector2{p, 0});
    }
    // Raised only on a change. The stored index starts at 0, so a list that opens with box 0 in
    // the centre raises nothing.
    int c = centeredIndex();
    if (c != centered_) {
        centered_ = c;
        onCenteredContentChanged.Invoke(c);
    }
}

int CircularScrollingList::centeredIndex() const {
    int best = 0;
    float bestDist = 0;
    for (std::size_t i = 0; i < listBoxes.size(); ++i) {
        float d = std::fabs(PositionOf(i));
        // On a tie the lower index wins; an empty list gives 0.
        if (i == 0 || d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void CircularScrollingList::Scroll(float distance) {
    if (isLocked || distance == 0)
        return;
    offset_ += distance;
    float span = boxGap * static_cast<float>(listBoxes.size());
    // Positions repeat every span, so this moves no box; it keeps the offset small, where floats
    // are precise.
    if (span > 0)
        offset_ = std::fmod(offset_, span);
    Arrange();
}

bool CircularScrollingList::HandlesEvent(EventTriggerType type) const {
    return type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag ||
           type == EventTriggerType::Scroll;
}

void CircularScrollingList::OnDrag(PointerEventData& e) {
    auto g = rectTransform().ComputeGeometry();
    // Screen pixels become local units. Vertical is negated because a growing offset moves those
    // boxes down.
    if (direction == Direction::Vertical)
        Scroll(g.unitScale.y != 0 ? -e.delta.y / g.unitScale.y : 0);
    else
        Scroll(g.unitScale.x != 0 ? e.delta.x / g.unitScale.x : 0);
}

void CircularScrollingList::OnScroll(PointerEventData& e) {
    Scroll(-e.scrollDelta.y * scrollSensitivity);
}

}  // namespace engine
