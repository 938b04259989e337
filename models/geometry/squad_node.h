#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// One node of a GLQuadTree. The tree owns every node; the links do not own.
template <typename T>
struct SQUADNODE {
    uint32_t dwFlag = 0;
    int32_t nMaxX = 0;
    int32_t nMaxZ = 0;
    int32_t nMinX = 0;
    int32_t nMinZ = 0;
    uint32_t dwCID = 0;
    T pData{};
    SQUADNODE* pParent = nullptr;
    SQUADNODE* pNode11 = nullptr;
    SQUADNODE* pNode12 = nullptr;
    SQUADNODE* pNode21 = nullptr;
    SQUADNODE* pNode22 = nullptr;
    SQUADNODE* pFindNext = nullptr;

    // Lower bounds inside, upper bounds outside.
    bool IsWithinThisNode(int32_t nX, int32_t nZ) const {
        return nMinX <= nX && nX < nMaxX && nMinZ <= nZ && nZ < nMaxZ;
    }
};

}  // namespace ZOR::Mobile::GameModels
