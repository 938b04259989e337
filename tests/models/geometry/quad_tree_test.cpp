/*
 * Checks how the quad tree lays out its grid and finds cells in it. SetState takes a rectangle and
 * a division, works out the bounds and sizes the node array. MakeTree then builds the nodes, and
 * must run before a search. FindNode looks up the one leaf that holds a point, while FindNodes
 * links all leaves touched by a rectangle into a list. The remaining tests cover refused input,
 * extreme bounds and two smaller records with the same bounds rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "models/geometry/gl_quad_tree.h"
#include "models/geometry/gl_quad_tree_data.h"

namespace {

using namespace ZOR::Mobile::GameModels;

struct Cell {
    int visits = 0;
};

// Starts with a null list, which FindNodes leaves null when nothing is touched, so the result is
// then empty. The list runs through pFindNext in the tree's own nodes, so nothing has to be freed
// here.
std::vector<uint32_t> Collect(const GLQuadTree<Cell>& tree, const BOUDRECT& rect) {
    SQUADNODE<Cell>* list = nullptr;
    tree.FindNodes(rect, tree.GetRootNode(), list);
    std::vector<uint32_t> ids;
    for (auto* n = list; n; n = n->pFindNext)
        ids.push_back(n->dwCID);
    return ids;
}

TEST(GLQuadTree, SetStateMakesASquareGridOverTheRectangle) {
    GLQuadTree<Cell> tree;
    tree.SetState(10.5f, 10.5f, -10.5f, -10.5f, EMDIVISION::QUAD_DIV_02);
    // The bounds round outwards to 11 and -11, a length of 22. Four cells per side make 5.5,
    // rounded up to 6, so the grid is 24 wide and reaches from -12 to 12.
    EXPECT_EQ(tree.m_nDivSizeX, 6);
    EXPECT_EQ(tree.m_nDivSizeZ, 6);
    EXPECT_EQ(tree.m_nMaxX, 12);
    EXPECT_EQ(tree.m_nMinX, -12);
    EXPECT_EQ(tree.m_nMaxZ, 12);
    EXPECT_EQ(tree.m_nMinZ, -12);
    EXPECT_EQ(tree.m_nAxisX, 0);
    EXPECT_EQ(tree.m_nAxisZ, 0);
    // SetState alone has already made room for 4 x 4 leaves, before MakeTree runs.
    EXPECT_EQ(tree.m_pNodeArray.size(), 16u);

    tree.MakeTree();
    EXPECT_EQ(tree.GetCellCount(), 16u);
    for (uint32_t id = 0; id < 16; ++id) {
        ASSERT_NE(tree.GetNode(id), nullptr);
        EXPECT_EQ(tree.GetNode(id)->dwCID, id);
        // Only bit 0 is looked at, so other flags may be set on a leaf without failing the test.
        EXPECT_TRUE(tree.GetNode(id)->dwFlag & 1u);
    }
    const auto* first = tree.GetNode(0);
    EXPECT_EQ(first->nMaxX, 12);
    EXPECT_EQ(first->nMinX, 6);
    EXPECT_EQ(first->nMaxZ, 12);
    EXPECT_EQ(first->nMinZ, 6);
    // Four cells per side take two halvings, so the root is a leaf's grandparent.
    EXPECT_EQ(first->pParent->pParent, tree.GetRootNode());
    EXPECT_THROW(tree.GetNode(16), std::out_of_range);
}

TEST(GLQuadTree, RectangleIsRoundedOutwardsAndCentred) {
    GLQuadTree<Cell> tree;
    tree.SetState(100.2f, 30, 0, -9.5f, EMDIVISION::QUAD_DIV_01);
    // Bounds 101, 30, 0, -10: lengths 101 and 40, centre (50, 10), cell up(50.5) = 51.
    EXPECT_EQ(tree.m_nDivSizeX, 51);
    EXPECT_EQ(tree.m_nMaxX, 101);
    EXPECT_EQ(tree.m_nMinX, -1);
    // The longer x side sets the cell size for both axes. Two cells of 51 around the z centre 10
    // reach from -41 to 61, well past the rectangle's own -10 to 30.
    EXPECT_EQ(tree.m_nMaxZ, 61);
    EXPECT_EQ(tree.m_nMinZ, -41);
    EXPECT_EQ(tree.m_nAxisX, 50);
    EXPECT_EQ(tree.m_nAxisZ, 10);
}

TEST(GLQuadTree, RefusesBadInput) {
    GLQuadTree<Cell> tree;
    // A valid state comes first, so that the checks at the end can tell whether a refused call
    // changed something.
    tree.SetState(10, 10, 0, 0, EMDIVISION::QUAD_DIV_01);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: no width, max z below min z, a NaN bound twice, then divisions that are zero,
    // negative, not a power of two, and above the largest one, 1024.
    struct Case {
        float maxX, maxZ, minX, minZ;
        int div;
    } cases[] = {
        {5, 10, 5, 0, 4},  {10, 3, 0, 4, 4},   {nan, 10, 0, 0, 4}, {10, 10, 0, nan, 4},
        {10, 10, 0, 0, 0}, {10, 10, 0, 0, -4}, {10, 10, 0, 0, 6},  {10, 10, 0, 0, 2048},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(tree.SetState(c.maxX, c.maxZ, c.minX, c.minZ, static_cast<EMDIVISION>(c.div)),
                     std::invalid_argument);
    }
    // Nothing of the refused calls was kept.
    EXPECT_EQ(tree.m_fsrcMaxX, 10);
    EXPECT_EQ(tree.m_pNodeArray.size(), 4u);
}

TEST(GLQuadTree, HugeBoundsSaturateInsteadOfOverflowing) {
    GLQuadTree<Cell> tree;
    // These bounds are far outside the int range, and converting such a float to int is undefined
    // in C++, so they have to be limited before the conversion.
    tree.SetState(3e38f, 3e38f, -3e38f, -3e38f, EMDIVISION::QUAD_DIV_01);
    tree.MakeTree();
    EXPECT_EQ(tree.GetCellCount(), 4u);
}

TEST(GLQuadTree, FindNodeUsesHalfOpenBoxes) {
    GLQuadTree<Cell> tree;
    tree.SetState(10.5f, 10.5f, -10.5f, -10.5f, EMDIVISION::QUAD_DIV_02);
    tree.MakeTree();
    ASSERT_NE(tree.FindNode(6, 6), nullptr);
    EXPECT_EQ(tree.FindNode(6, 6)->dwCID, 0u);  // on the lower bound
    // The cells meet at 0, which belongs to the upper side, so -1 falls in a different leaf.
    EXPECT_NE(tree.FindNode(0, 0)->dwCID, tree.FindNode(-1, -1)->dwCID);
    EXPECT_EQ(tree.FindNode(5, 6)->nMaxX, 6);  // upper bound belongs to the neighbour
    EXPECT_EQ(tree.FindNode(12, 0), nullptr);  // grid's upper bound
    EXPECT_EQ(tree.FindNode(0, 12), nullptr);
    EXPECT_NE(tree.FindNode(-12, -12), nullptr);
    EXPECT_EQ(tree.FindNode(-13, 0), nullptr);
    // Every point of the grid lands in exactly the leaf that holds it.
    for (int x = -12; x < 12; ++x)
        for (int z = -12; z < 12; ++z)
            EXPECT_TRUE(tree.FindNode(x, z)->IsWithinThisNode(x, z));
}

// Unlike FindNode, this search counts a shared edge as contact. Each leaf found goes to the front
// of the list, so a rectangle over the whole grid lists 15 first and 0 last.
TEST(GLQuadTree, FindNodesListsTouchedCellsInReverseOrder) {
    GLQuadTree<Cell> tree;
    tree.SetState(10.5f, 10.5f, -10.5f, -10.5f, EMDIVISION::QUAD_DIV_02);
    tree.MakeTree();
    // Cells 0 and 1 are the two max-z cells of the max-x half: x 6..12 and 0..6.
    const auto inside = Collect(tree, BOUDRECT(11, 11, 7, 7));
    EXPECT_EQ(inside, std::vector<uint32_t>({0}));
    // Touching x = 6 along the edge also picks the neighbour; found 0 then 1, listed 1 then 0.
    const auto touching = Collect(tree, BOUDRECT(11, 11, 6, 7));
    EXPECT_EQ(touching, std::vector<uint32_t>({1, 0}));
    const auto all = Collect(tree, BOUDRECT(100, 100, -100, -100));
    EXPECT_EQ(all.size(), 16u);
    EXPECT_EQ(all.front(), 15u);
    EXPECT_EQ(all.back(), 0u);
    EXPECT_TRUE(Collect(tree, BOUDRECT(40, 40, 30, 30)).empty());
}

TEST(GLQuadTree, OtherRecordsAreHalfOpenToo) {
    BOUDRECT r(10, 10, 0, 0);
    EXPECT_TRUE(r.IsWithin(0, 0));
    EXPECT_FALSE(r.IsWithin(10, 5));
    EXPECT_EQ(BOUDRECT().nMaxX, 0);
    SQUADNODEData d(1, 10, 10, 0, 0, 3, -1, 1, 2, 3, 4);
    EXPECT_TRUE(d.IsWithinThisNode(9, 9));
    // z equals the upper bound 10, so the point is outside although x fits.
    EXPECT_FALSE(d.IsWithinThisNode(9, 10));
    EXPECT_EQ(d.node22Index, 4);
}

}  // namespace
