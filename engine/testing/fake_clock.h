#pragma once

#include "engine/core/clock.h"

namespace engine::testing {

// Real time that moves only when told to.
class FakeClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 1000.0;
};

}  // namespace engine::testing
