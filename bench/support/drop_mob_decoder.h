#pragma once

#include <cstdint>
#include <span>

#include "protocol/records/drop_mob_data.h"

namespace bench {

// A DropMobData read straight from its bytes, as one would write it by hand for this record
// alone: every length checked against the input, any integer form accepted where it fits, extra
// positions skipped. Throws std::runtime_error on anything it cannot read.
ZOR::Mobile::GameModels::DropMobData DecodeDropMobData(std::span<const std::uint8_t> bytes);

}  // namespace bench
