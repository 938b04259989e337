/*
 * Carries the bounds, cell size, axis, division and nodes of a quad tree as one value, with the
 * same field names as GLQuadTree where the two overlap. It does no computing and no checking: the
 * constructor stores what it is given.
 */
#pragma once

#include <cstdint>
#include <span>

#include "models/enums/quad_tree_enums.h"
#include "models/geometry/squad_node_data.h"

namespace ZOR::Mobile::GameModels {

// A quad tree as plain values; the node array is a view, copied as a view.
struct GLQuadTreeData {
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
    // Copies of this struct see the same elements, so a change through one shows in the others.
    // The array behind the view has to outlive them all.
    std::span<SQUADNODEData> m_pFullNodeArray;
    uint32_t m_dwCellCount = 0;
    SQUADNODEData m_pRootNode;

    GLQuadTreeData() = default;
    // The bounds come as maximum before minimum and x before z. Neighboring parameters share a
    // type, so swapped arguments compile without complaint.
    GLQuadTreeData(float fsrcMaxX, float fsrcMaxZ, float fsrcMinX, float fsrcMinZ, int32_t nMaxX,
                   int32_t nMaxZ, int32_t nMinX, int32_t nMinZ, int32_t nDivSizeX,
                   int32_t nDivSizeZ, int32_t nAxisX, int32_t nAxisZ, EMDIVISION emDivision,
                   std::span<SQUADNODEData> fullNodeArray, uint32_t dwCellCount,
                   SQUADNODEData rootNode)
        : m_fsrcMaxX(fsrcMaxX),
          m_fsrcMaxZ(fsrcMaxZ),
          m_fsrcMinX(fsrcMinX),
          m_fsrcMinZ(fsrcMinZ),
          m_nMaxX(nMaxX),
          m_nMaxZ(nMaxZ),
          m_nMinX(nMinX),
          m_nMinZ(nMinZ),
          m_nDivSizeX(nDivSizeX),
          m_nDivSizeZ(nDivSizeZ),
          m_nAxisX(nAxisX),
          m_nAxisZ(nAxisZ),
          m_emDivision(emDivision),
          m_pFullNodeArray(fullNodeArray),
          m_dwCellCount(dwCellCount),
          m_pRootNode(rootNode) {}
};

}  // namespace ZOR::Mobile::GameModels
