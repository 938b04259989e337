/*
 * Bounds changes to a 64-bit pair at zero and at the type's maximum.
 */
#include "models/shared/paf_data.h"

#include <limits>

namespace ZOR::Mobile::GameModels {

void PAFData::Limit() {
    if (Min > Max)
        Min = Max;
}

void PAFData::CheckMinimum(std::int32_t minimum) {
    if (Min < minimum)
        Min = minimum;
}

void PAFData::Decrease(std::int32_t value) {
    if (value > Min) {
        Min = 0;
        return;
    }
    std::int64_t next = 0;
    // Past the test above, only a negative value can overflow, and that is upward, so the result
    // is held at the maximum.
    if (__builtin_sub_overflow(Min, static_cast<std::int64_t>(value), &next)) {
        next = std::numeric_limits<std::int64_t>::max();
    }
    Min = next;
}

}  // namespace ZOR::Mobile::GameModels
