/*
 * Shared helpers for layout groups: they collect the children to place, pin each one from the top
 * left corner, and ask a widget how large it wants to be.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace engine {

// Refills one buffer per group, so a second call overwrites the list a caller may still be
// walking.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    auto& out = children_;
    out.clear();
    auto& go = gameObject();
    for (std::size_t i = 0; i < go.childCount(); ++i) {
        GameObject* c = go.GetChild(i);
        if (!c->activeSelf())
            continue;
        if (auto* rt = FindRectTransform(*c))
            out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({width, height});
    Vector2 pv = child.pivot();
    // Local y points up while y here counts down: a 100 by 40 child at (10, 20) with a centred
    // pivot gets (60, -40).
    child.SetAnchoredPosition({x + pv.x * width, -(y + (1 - pv.y) * height)});
}

Vector2 LayoutGroup::AlignmentFraction() const {
    int a = static_cast<int>(childAlignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1, so
    // (1, 0.5).
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// An enabled layout group wins over a label; a disabled one is passed over.
Vector2 PreferredSizeOf(const RectTransform& rt) {
    if (auto* l = rt.layoutGroup(); l && l->enabled())
        return l->PreferredSize();
    if (auto* label = dynamic_cast<Label*>(rt.graphic()); label && label->enabled())
        return {label->preferredWidth(), label->preferredHeight()};
    return rt.sizeDelta();
}

}  // namespace engine
