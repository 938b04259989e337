#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "world/registry/spatial_grid.h"

namespace {

using Keys = std::vector<std::uint32_t>;

Keys Near(const world::SpatialGrid& grid, engine::Vector3 centre, float reach) {
    Keys out;
    grid.Query(centre, reach, out);
    return out;
}

TEST(SpatialGrid, GivesTheEntriesOfTouchedCellsInTheOrderTheyEntered) {
    world::SpatialGrid grid(10);
    grid.Insert(5, {1, 0, 1});
    grid.Insert(2, {-25, 0, 3});
    grid.Insert(9, {8, 0, -8});
    grid.Insert(4, {55, 0, 55});
    // Until their first refresh every search gives them: their positions may still change.
    EXPECT_EQ(Near(grid, {500, 0, 500}, 1), (Keys{5, 2, 9, 4}));
    grid.ForEachKey([&](std::uint32_t key) {
        const engine::Vector3 at[] = {{},        {}, {-25, 0, 3}, {}, {55, 0, 55},
                                      {1, 0, 1}, {}, {},          {}, {8, 0, -8}};
        grid.Move(key, at[key]);
    });
    EXPECT_EQ(Near(grid, {0, 0, 0}, 2), (Keys{5, 9}));
    EXPECT_EQ(Near(grid, {-20, 0, 0}, 6), (Keys{2}));
    EXPECT_TRUE(Near(grid, {500, 0, 500}, 1).empty());
    // Wider than the occupied cells, and no usable bounds: every entry that can match.
    EXPECT_EQ(Near(grid, {0, 0, 0}, 1.0e6f), (Keys{5, 2, 9, 4}));
    EXPECT_EQ(Near(grid, {std::nanf(""), 0, 0}, 3), (Keys{5, 2, 9, 4}));
    EXPECT_EQ(Near(grid, {0, 0, 0}, std::numeric_limits<float>::infinity()), (Keys{5, 2, 9, 4}));

    // Moving across cells, leaving, and entering again at the end of the order.
    EXPECT_FLOAT_EQ(grid.Move(9, {58, 0, 52}), std::hypot(50.0f, 60.0f));
    EXPECT_EQ(Near(grid, {55, 0, 55}, 5), (Keys{9, 4}));
    grid.Remove(5);
    grid.Remove(5);
    EXPECT_FALSE(grid.Contains(5));
    EXPECT_EQ(grid.size(), 3u);
    grid.Insert(5, {56, 0, 56});
    grid.Move(5, {56, 0, 56});
    EXPECT_EQ(Near(grid, {55, 0, 55}, 5), (Keys{9, 4, 5}));
    // A second entry under the same key replaces the first.
    grid.Insert(4, {0, 0, 0});
    grid.Move(4, {0, 0, 0});
    EXPECT_EQ(Near(grid, {55, 0, 55}, 5), (Keys{9, 5}));
    EXPECT_EQ(grid.size(), 4u);
    grid.Clear();
    EXPECT_TRUE(Near(grid, {0, 0, 0}, 1.0e6f).empty());
}

TEST(SpatialGrid, PositionsThatAreNotNumbersStayFiledAndCanLeave) {
    world::SpatialGrid grid;
    grid.Insert(1, {std::nanf(""), 0, std::numeric_limits<float>::infinity()});
    grid.Move(1, {std::nanf(""), 0, -std::numeric_limits<float>::infinity()});
    grid.Insert(2, {3.0e38f, 0, -3.0e38f});
    grid.Move(2, {3.0e38f, 0, -3.0e38f});
    EXPECT_TRUE(Near(grid, {0, 0, 0}, 1.0e6f).empty());
    EXPECT_EQ(Near(grid, {std::nanf(""), 0, 0}, 1), (Keys{1, 2}));
    grid.Remove(1);
    grid.Remove(2);
    EXPECT_EQ(grid.size(), 0u);
}

}  // namespace
