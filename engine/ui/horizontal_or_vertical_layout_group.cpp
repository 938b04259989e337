/*
 * Lays children along one axis, chosen by vertical_, with one code path for rows and columns.
 * ChildSize supplies each child's size to both PreferredSize and Arrange, so the two agree before
 * any expansion. Arrange measures every child first, because the leftover room must be known
 * before the first one can be placed.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child) const {
    Vector2 own = child.sizeDelta();
    // Without control on either axis the preferred size would go unused, so it is not computed.
    if (!childControlWidth && !childControlHeight)
        return own;
    Vector2 pref = PreferredSizeOf(child);
    return {childControlWidth ? pref.x : own.x, childControlHeight ? pref.y : own.y};
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto& children = LayoutChildren();
    float along = 0, across = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = ChildSize(*children[i]);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    if (children.size() > 1)
        along += spacing * static_cast<float>(children.size() - 1);
    if (vertical_)
        return {across + padding.horizontal(), along + padding.vertical()};
    return {along + padding.horizontal(), across + padding.vertical()};
}

void HorizontalOrVerticalLayoutGroup::Arrange(Vector2 size) {
    const auto& inOrder = LayoutChildren();
    if (inOrder.empty())
        return;
    std::vector<RectTransform*> reversed;
    if (reverseArrangement)
        reversed.assign(inOrder.rbegin(), inOrder.rend());
    const auto& children = reverseArrangement ? reversed : inOrder;
    // A member serves as scratch space so its capacity is reused between passes; entries match the
    // possibly reversed child order.
    auto& sizes = sizes_;
    sizes.clear();
    float used = 0;
    for (auto* c : children) {
        sizes.push_back(ChildSize(*c));
        used += vertical_ ? sizes.back().y : sizes.back().x;
    }
    used += spacing * static_cast<float>(children.size() - 1);
    float room = vertical_ ? size.y - padding.vertical() : size.x - padding.horizontal();
    float acrossRoom = vertical_ ? size.x - padding.horizontal() : size.y - padding.vertical();
    // Force-expand counts only on an axis whose child size is controlled; otherwise the flag has
    // no effect.
    bool expandAlong = vertical_ ? (childControlHeight && childForceExpandHeight)
                                 : (childControlWidth && childForceExpandWidth);
    bool expandAcross = vertical_ ? (childControlWidth && childForceExpandWidth)
                                  : (childControlHeight && childForceExpandHeight);
    // Example: room 320 and three children of 80 with spacing 10 use 260, leaving 60. Expanding
    // adds 20 to each; otherwise an alignment fraction of 0.5 starts the row 30 in. Children that
    // overflow get no extra and are not shrunk.
    float extra = std::max(0.0f, room - used);
    float share = expandAlong ? extra / static_cast<float>(children.size()) : 0;
    Vector2 align = AlignmentFraction();
    float start = expandAlong ? 0 : extra * (vertical_ ? align.y : align.x);
    float pos = (vertical_ ? padding.top : padding.left) + start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        // References into the local s, so the changes below reach the Place call.
        float& alongSize = vertical_ ? s.y : s.x;
        float& acrossSize = vertical_ ? s.x : s.y;
        alongSize += share;
        if (expandAcross)
            acrossSize = acrossRoom;
        float acrossPos = (acrossRoom - acrossSize) * (vertical_ ? align.x : align.y);
        if (vertical_)
            Place(*children[i], padding.left + acrossPos, pos, s.x, s.y);
        else
            Place(*children[i], pos, padding.top + acrossPos, s.x, s.y);
        pos += alongSize + spacing;
    }
}

}  // namespace engine
