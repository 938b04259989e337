/*
 * Steps the current runtime on the calling thread, sleeping between frames, until the application
 * quits or the frame limit is reached.
 */
#include "engine/core/headless_runner.h"

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"

namespace engine {

std::int64_t HeadlessRunner::Run(std::int64_t maxFrames) {
    auto& rt = Runtime::Current();
    std::int64_t frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (!rt.app.quitting && (maxFrames < 0 || frames < maxFrames)) {
        rt.Frame();
        ++frames;
        int fps = rt.app.targetFrameRate > 0 ? rt.app.targetFrameRate : 60;
        // Counts from the previous deadline, so sleep overshoot does not add up. 60 fps gives
        // steps of 16666 microseconds.
        next += std::chrono::microseconds(1'000'000 / fps);
        auto now = std::chrono::steady_clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            // After an overrun the schedule restarts from now, which avoids a burst of catch-up
            // frames.
            next = now;
        }
    }
    return frames;
}

}  // namespace engine
