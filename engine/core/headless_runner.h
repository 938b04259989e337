#pragma once

#include <cstdint>

namespace engine {

// Runs frames of the current runtime on the system clock until the application quits,
// pacing them to the target frame rate (60 when none is set).
class HeadlessRunner {
public:
    // Returns the number of frames run; maxFrames < 0 runs until quit.
    static std::int64_t Run(std::int64_t maxFrames = -1);
};

}  // namespace engine
