#pragma once

#include <cstdint>

namespace ZOR::Mobile::GameModels {

// A rectangle of the horizontal plane in whole units.
struct BOUDRECT {
    int32_t nMaxX = 0;
    int32_t nMaxZ = 0;
    int32_t nMinX = 0;
    int32_t nMinZ = 0;

    constexpr BOUDRECT() = default;
    constexpr BOUDRECT(int32_t maxX, int32_t maxZ, int32_t minX, int32_t minZ)
        : nMaxX(maxX), nMaxZ(maxZ), nMinX(minX), nMinZ(minZ) {}

    // Lower bounds inside, upper bounds outside.
    constexpr bool IsWithin(int32_t nX, int32_t nZ) const {
        return nMinX <= nX && nX < nMaxX && nMinZ <= nZ && nZ < nMaxZ;
    }
};

}  // namespace ZOR::Mobile::GameModels
