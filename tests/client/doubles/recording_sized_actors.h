#pragma once

#include <cstdint>

#include "tests/client/doubles/recording_actors.h"

namespace doubles {

// Stand-in actors with a chosen body radius, for range and area tests.
class SizedCrow : public RecordingCrow {
public:
    std::uint16_t bodyRadius = 1;
    std::uint16_t GetBodyRadius() const override { return bodyRadius; }
};

class SizedAvatar : public RecordingAvatar {
public:
    std::uint16_t bodyRadius = 1;
    std::uint16_t GetBodyRadius() const override { return bodyRadius; }
};

}  // namespace doubles
