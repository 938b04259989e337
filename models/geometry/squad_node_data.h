/*
 * Holds one quad-tree node as a plain value and tests whether a point lies inside the node's X/Z
 * rectangle.
 */
#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// A quad-tree node as plain values, with links as indices.
struct SQUADNODEData {
    uint32_t dwFlag = 0;
    int32_t nMaxX = 0;
    int32_t nMaxZ = 0;
    int32_t nMinX = 0;
    int32_t nMinZ = 0;
    uint32_t dwCID = 0;
    int32_t parentIndex = 0;
    int32_t node11Index = 0;
    int32_t node12Index = 0;
    int32_t node21Index = 0;
    int32_t node22Index = 0;

    constexpr SQUADNODEData() = default;
    constexpr SQUADNODEData(uint32_t flag, int32_t maxX, int32_t maxZ, int32_t minX, int32_t minZ,
                            uint32_t cid, int32_t parent, int32_t node11, int32_t node12,
                            int32_t node21, int32_t node22)
        : dwFlag(flag),
          nMaxX(maxX),
          nMaxZ(maxZ),
          nMinX(minX),
          nMinZ(minZ),
          dwCID(cid),
          parentIndex(parent),
          node11Index(node11),
          node12Index(node12),
          node21Index(node21),
          node22Index(node22) {}

    // The minimum edges belong to the node and the maximum edges do not, so neighbours that share
    // an edge never both claim a point on it. With both axes from 0 to 10, (0, 9) is inside and
    // (10, 5) is not. A default node contains no point.
    constexpr bool IsWithinThisNode(int32_t nX, int32_t nZ) const {
        return nMinX <= nX && nX < nMaxX && nMinZ <= nZ && nZ < nMaxZ;
    }
};

}  // namespace ZOR::Mobile::GameModels
