/*
 * Works out a column count from the constraint or the width, then derives rows, preferred size and
 * cell positions from it. Arrange stores the width it was given, and PreferredSize reads it back,
 * so a flexible grid's preferred size follows the last arrangement.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns(float width, int count) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up so the row count is not exceeded: 7 children in 3 rows need (7 + 2) / 3 =
            // 3 columns.
            return std::max(1, (count + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    // One extra gap is added because n cells have n - 1 gaps: width 320, cells 100, spacing 10
    // give 330 / 110 = 3 columns. The small term keeps an exact fit from rounding down.
    float room = width - padding.horizontal() + spacing.x;
    float step = cellSize.x + spacing.x;
    if (step <= 0)
        return std::max(1, count);
    return std::max(1, static_cast<int>(std::floor(room / step + 1e-4f)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols = std::min(std::max(1, n), Columns(width_, n));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    auto span = [](int k, float cell, float gap) {
        return k == 0 ? 0.0f : static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap;
    };
    return {padding.horizontal() + span(n == 0 ? 0 : cols, cellSize.x, spacing.x),
            padding.vertical() + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange(Vector2 size) {
    width_ = size.x;
    const auto& children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    int cols = Columns(size.x, n);
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    float w =
        static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
    float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    Vector2 align = AlignmentFraction();
    // A grid larger than its room starts at the padding edge and overflows right or down, whatever
    // the alignment.
    float x0 = padding.left + std::max(0.0f, size.x - padding.horizontal() - w) * align.x;
    float y0 = padding.top + std::max(0.0f, size.y - padding.vertical() - h) * align.y;
    for (int i = 0; i < n; ++i) {
        int c = i % cols, r = i / cols;
        Place(*children[static_cast<std::size_t>(i)],
              x0 + static_cast<float>(c) * (cellSize.x + spacing.x),
              y0 + static_cast<float>(r) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
