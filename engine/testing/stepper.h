#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/testing/fake_clock.h"

namespace engine::testing {

// Drives a fresh runtime on a fake clock for tests. Made current while it lives.
class Stepper {
public:
    struct Options {
        double frameSeconds = 1.0 / 60.0;
        std::uint32_t seed = 12345;
        std::string persistentDataPath;  // empty: a fresh temporary folder, removed at the end
        std::string dataPath;            // empty: the repository's data folder
    };
    Stepper();
    explicit Stepper(Options options);
    ~Stepper();

    Runtime& runtime() { return *runtime_; }
    FakeClock& clock() { return *clock_; }
    const std::string& persistentDataPath() const { return persistentPath_; }

    // Advances the clock by one frame's time (or `seconds`) and runs a frame. Game time moves
    // by at most Time::maximumDeltaTime() per frame.
    void Step();
    void Step(double seconds);
    void StepFrames(int frames);
    // Runs frames until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds; false when it still fails after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000);
    // Like StepUntil, bounded by wall-clock seconds instead: for waits on real sockets.
    bool StepUntilWithin(const std::function<bool()>& condition, double wallSeconds = 10);

private:
    Options options_;
    std::shared_ptr<FakeClock> clock_;
    std::unique_ptr<Runtime> runtime_;
    std::string persistentPath_;
    bool ownsPersistentPath_ = false;
};

}  // namespace engine::testing
