/*
 * Runs a runtime on a fake clock, one frame at a time. Every stepping method ends up in
 * Step(seconds), which advances the clock before the frame so that the frame sees the new time.
 */
#include "engine/testing/stepper.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"

namespace engine::testing {

Stepper::Stepper() : Stepper(Options{}) {}

Stepper::Stepper(Options options)
    : options_(std::move(options)), clock_(std::make_shared<FakeClock>()) {
    runtime_ = std::make_unique<Runtime>(clock_);
    Random::InitState(options_.seed);
    persistentPath_ = options_.persistentDataPath;
    if (persistentPath_.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zor-engine-test-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable string. If it fails, the path
        // stays empty and nothing is removed later.
        if (char* made = ::mkdtemp(pattern.data())) {
            persistentPath_ = made;
            ownsPersistentPath_ = true;
        }
    }
    runtime_->app.persistentDataPath = persistentPath_;
    if (!options_.dataPath.empty())
        runtime_->app.dataPath = options_.dataPath;
    runtime_->app.urlOpener = [](const std::string&) {};
}

Stepper::~Stepper() {
    // The runtime goes first, so its shutdown still finds the folder.
    runtime_.reset();
    if (ownsPersistentPath_) {
        std::error_code ec;
        // The error_code form reports failure without throwing out of the destructor.
        std::filesystem::remove_all(persistentPath_, ec);
    }
}

void Stepper::Step() {
    Step(options_.frameSeconds);
}

void Stepper::Step(double seconds) {
    clock_->Advance(seconds);
    runtime_->Frame();
}

void Stepper::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

void Stepper::StepSeconds(double seconds) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame: 0.1 s
    // at 1/60 s per frame takes 6. The frame time must be above 0 for the loop to end.
    double end = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() < end)
        Step();
}

bool Stepper::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step();
    }
    // One last check covers the state after the final frame.
    return condition();
}

bool Stepper::StepUntilWithin(const std::function<bool()>& condition, double wallSeconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

}  // namespace engine::testing
