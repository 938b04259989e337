/*
 * Divides a rectangle of the plane into square cells and finds cells by point or by rectangle.
 * SetState comes first and fixes the bounds, the cell size and the size of the leaf array;
 * MakeTree then builds the nodes from those values and numbers the leaves. The searches start from
 * the nodes MakeTree left behind, so a changed state shows in them only after another MakeTree.
 * The tree owns all nodes, and the pointers it hands out last until the next build.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/math/mathf.h"
#include "models/enums/quad_tree_enums.h"
#include "models/geometry/boud_rect.h"
#include "models/geometry/squad_node.h"

namespace ZOR::Mobile::GameModels {

// A square grid of equal cells over a rectangle of the (x, z) plane, held as the leaves of a
// quad tree, with one T per cell.
template <typename T>
class GLQuadTree {
public:
    // The bounds as passed to SetState, before rounding. The integer bounds below can be wider,
    // because the grid is grown to whole square cells.
    float m_fsrcMaxX = 0;
    float m_fsrcMaxZ = 0;
    float m_fsrcMinX = 0;
    float m_fsrcMinZ = 0;
    int32_t m_nMaxX = 0;
    int32_t m_nMaxZ = 0;
    int32_t m_nMinX = 0;
    int32_t m_nMinZ = 0;
    int32_t m_nDivSizeX = 0;
    int32_t m_nDivSizeZ = 0;
    int32_t m_nAxisX = 0;
    int32_t m_nAxisZ = 0;
    EMDIVISION m_emDivision{};
    // Points into nodes_ and owns nothing; null until MakeTree has built a tree.
    SQUADNODE<T>* m_pRootNode = nullptr;
    // Serves as the next free cell id during a build and holds the number of leaves afterwards,
    // 256 for a division of 16.
    uint32_t m_dwCellCount = 0;
    std::vector<SQUADNODE<T>*> m_pNodeArray;  // leaves by cell id

    // Both checks come before the first assignment, so a refused call leaves the old state as it
    // was. Worked example: bounds 0 to 100.5 on both axes with 16 divisions round out to 0 to 101,
    // with the axis at 50. A cell of 6.3125 rounds up to 7, half the side is 16 * 7 / 2 = 56, and
    // the grid becomes -6 to 106.
    void SetState(float fMaxX, float fMaxZ, float fMinX, float fMinZ, EMDIVISION emDiv) {
        // Written as "not greater" so that a NaN bound is refused too.
        if (!(fMaxX > fMinX) || !(fMaxZ > fMinZ))
            throw std::invalid_argument("Invalid input: fMaxX, fMaxZ, fMinX, fMinZ");
        const int64_t div = static_cast<int64_t>(emDiv);
        // The leaf array has div * div places: only the enum's powers of two are sound.
        if (div <= 0 || div > kMaxDivision || (div & (div - 1)) != 0)
            throw std::invalid_argument("Invalid input: emDiv");

        m_fsrcMaxX = fMaxX;
        m_fsrcMaxZ = fMaxZ;
        m_fsrcMinX = fMinX;
        m_fsrcMinZ = fMinZ;
        int64_t maxX = Up(fMaxX), maxZ = Up(fMaxZ), minX = Down(fMinX), minZ = Down(fMinZ);
        const int64_t lengthX = maxX - minX;
        const int64_t lengthZ = maxZ - minZ;
        int64_t axisX = minX + lengthX / 2;
        int64_t axisZ = minZ + lengthZ / 2;
        m_emDivision = emDiv;

        const float fdiv = static_cast<float>(div);
        // The longer side decides the cell size, which keeps the cells square; the shorter side
        // gets spare room at its ends.
        const float cell =
            std::max(static_cast<float>(lengthX) / fdiv, static_cast<float>(lengthZ) / fdiv);
        const int64_t divSize = Up(cell);
        m_nDivSizeX = Narrow(divSize);
        m_nDivSizeZ = Narrow(divSize);

        // Worked out in 64 bits, since up to 1024 cells times a large cell size can exceed 32
        // bits. The grid is centered on the source rectangle.
        const int64_t half = (div * divSize) / 2;
        maxX = axisX + half;
        minX = axisX - half;
        maxZ = axisZ + half;
        minZ = axisZ - half;
        m_nMaxX = Narrow(maxX);
        m_nMinX = Narrow(minX);
        m_nMaxZ = Narrow(maxZ);
        m_nMinZ = Narrow(minZ);
        // Taken again from the stored bounds, so the axis agrees with them even where narrowing
        // changed a value.
        m_nAxisX = Narrow(int64_t{m_nMinX} + (int64_t{m_nMaxX} - m_nMinX) / 2);
        m_nAxisZ = Narrow(int64_t{m_nMinZ} + (int64_t{m_nMaxZ} - m_nMinZ) / 2);

        // Until MakeTree fills it, GetNode returns null for every valid id.
        m_pNodeArray.assign(static_cast<size_t>(div * div), nullptr);
    }

    // Destroys the previous nodes together with their pData, so node pointers kept from an earlier
    // build become invalid. The cell counter restarts first because BuildNode numbers the leaves
    // from it. A division of 16 gives five levels, 1 + 4 + 16 + 64 + 256 = 341 nodes.
    void MakeTree() {
        m_dwCellCount = 0;
        nodes_.clear();
        m_pRootNode = nullptr;
        if (m_pNodeArray.empty())
            return;  // SetState was never called
        std::fill(m_pNodeArray.begin(), m_pNodeArray.end(), nullptr);
        m_pRootNode = BuildNode(m_nMaxX, m_nMaxZ, m_nMinX, m_nMinZ,
                                static_cast<int64_t>(m_emDivision), nullptr);
    }

    // Returns null for a point outside the grid, for one exactly on its upper x or z edge, and
    // before the first build.
    SQUADNODE<T>* FindNode(int32_t nX, int32_t nZ) const { return FindNode(nX, nZ, m_pRootNode); }

    // Links every leaf under pNode whose box meets Rect in front of ppFindList.
    void FindNodes(const BOUDRECT& Rect, SQUADNODE<T>* pNode, SQUADNODE<T>*& ppFindList) const {
        if (!pNode)
            return;
        // Only a box wholly beyond one side of Rect is skipped. Touching counts as meeting, unlike
        // in FindNode: a cell from 0 to 7 is found by a Rect that starts at 7.
        if (pNode->nMaxX < Rect.nMinX && pNode->nMinX < Rect.nMinX)
            return;
        if (pNode->nMaxX > Rect.nMaxX && pNode->nMinX > Rect.nMaxX)
            return;
        if (pNode->nMaxZ < Rect.nMinZ && pNode->nMinZ < Rect.nMinZ)
            return;
        if (pNode->nMaxZ > Rect.nMaxZ && pNode->nMinZ > Rect.nMaxZ)
            return;
        if (pNode->dwFlag & kLeafFlag) {
            // The list runs through the nodes themselves, so a leaf can be in one list at a time
            // and the next search overwrites its link. Start with a null list head, and read the
            // result before searching again.
            pNode->pFindNext = ppFindList;
            ppFindList = pNode;
            return;
        }
        // As each leaf goes to the front, the list comes out in reverse visiting order, with
        // leaves of pNode22 ahead of those of pNode11.
        FindNodes(Rect, pNode->pNode11, ppFindList);
        FindNodes(Rect, pNode->pNode12, ppFindList);
        FindNodes(Rect, pNode->pNode21, ppFindList);
        FindNodes(Rect, pNode->pNode22, ppFindList);
    }

    SQUADNODE<T>* GetRootNode() const { return m_pRootNode; }
    uint32_t GetCellCount() const { return m_dwCellCount; }
    // The index is the leaf's dwCID, given in build order, not a row and column position.
    SQUADNODE<T>* GetNode(size_t index) const {
        if (index >= m_pNodeArray.size())
            throw std::out_of_range("Quad tree cell id out of range.");
        return m_pNodeArray[index];
    }

private:
    static constexpr int64_t kMaxDivision = static_cast<int64_t>(EMDIVISION::QUAD_DIV_10);
    static constexpr uint32_t kLeafFlag = static_cast<uint32_t>(SQUADNODEFLAG::QUAD_LEAF);

    // Returned as 64 bits so that the difference of two extreme bounds does not overflow.
    static int64_t Up(float v) { return engine::SaturatingCast<int32_t>(std::ceil(v)); }
    static int64_t Down(float v) { return engine::SaturatingCast<int32_t>(std::floor(v)); }
    static int32_t Narrow(int64_t v) {
        return engine::SaturatingCast<int32_t>(static_cast<double>(v));
    }

    // Builds a node and everything under it, depth first. Ids therefore follow the quarters, not
    // rows: with 4 divisions, ids 0 to 3 all lie in the quarter of high x and high z, and id 0 is
    // its outermost corner cell.
    SQUADNODE<T>* BuildNode(int32_t maxX, int32_t maxZ, int32_t minX, int32_t minZ, int64_t div,
                            SQUADNODE<T>* parent) {
        // Each node has its own allocation, so the raw links stay valid when nodes_ grows and
        // moves its owning pointers.
        auto owned = std::make_unique<SQUADNODE<T>>();
        SQUADNODE<T>* node = owned.get();
        nodes_.push_back(std::move(owned));
        node->nMaxX = maxX;
        node->nMaxZ = maxZ;
        node->nMinX = minX;
        node->nMinZ = minZ;
        node->pParent = parent;
        // The division halves at each level, so a power of two reaches exactly 1 and all leaves
        // sit at the same depth.
        if (div <= 1) {
            node->dwFlag |= kLeafFlag;
            node->pData = T{};
            node->dwCID = m_dwCellCount;
            if (m_dwCellCount < m_pNodeArray.size())
                m_pNodeArray[m_dwCellCount] = node;
            ++m_dwCellCount;
            return node;
        }
        // Subtracting in 64 bits avoids overflow for bounds of opposite sign. In the example of -6
        // to 106 the side halves as 112, 56, 28, 14, 7 without a remainder.
        const int32_t midX = Narrow(int64_t{minX} + (int64_t{maxX} - minX) / 2);
        const int32_t midZ = Narrow(int64_t{minZ} + (int64_t{maxZ} - minZ) / 2);
        const int64_t sub = div / 2;
        // The first digit picks the half in z and the second the half in x, with 1 for the high
        // half. Neighbors share the middle line, which belongs to the higher one because lower
        // bounds are inside.
        node->pNode11 = BuildNode(maxX, maxZ, midX, midZ, sub, node);
        node->pNode12 = BuildNode(midX, maxZ, minX, midZ, sub, node);
        node->pNode21 = BuildNode(maxX, midZ, midX, minZ, sub, node);
        node->pNode22 = BuildNode(midX, midZ, minX, minZ, sub, node);
        return node;
    }

    static SQUADNODE<T>* FindNode(int32_t nX, int32_t nZ, SQUADNODE<T>* node) {
        if (!node || !node->IsWithinThisNode(nX, nZ))
            return nullptr;
        if (node->dwFlag & kLeafFlag)
            return node;
        // The quarters do not overlap under the half-open test, so at most one child contains the
        // point and the search follows a single path down.
        for (SQUADNODE<T>* child : {node->pNode11, node->pNode12, node->pNode21, node->pNode22}) {
            if (SQUADNODE<T>* found = FindNode(nX, nZ, child))
                return found;
        }
        return nullptr;
    }

    // Sole owner of the nodes. Since unique_ptr cannot be copied, neither can a tree.
    std::vector<std::unique_ptr<SQUADNODE<T>>> nodes_;
};

}  // namespace ZOR::Mobile::GameModels
