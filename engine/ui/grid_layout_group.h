#pragma once

#include <cstdint>

#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of one size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(Vector2 size) override;
    Vector2 PreferredSize() const override;

private:
    int Columns(float width, int count) const;
    float width_ = 0;  // width of the last arrangement, for a flexible preferred size
};

}  // namespace engine
