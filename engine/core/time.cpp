/*
 * Reads and changes the time state of the current runtime. Inside a fixed step, deltaTime and time
 * switch to the fixed values, so the same game code works in both kinds of update. The setters
 * clamp what they store, which keeps both step lengths above zero.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {
namespace {
Runtime::TimeState& T() {
    return Runtime::Current().timeState;
}
}  // namespace

float Time::deltaTime() {
    return T().inFixed ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    T().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return T().inFixed ? T().fixedTime : T().time;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::unscaledTime() {
    return static_cast<float>(T().real);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    // Asks the clock at each call, whereas unscaledTime returns the value stored in the time
    // state.
    auto& rt = Runtime::Current();
    return rt.clock().Now() - rt.timeState.startReal;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Written as a test for greater than zero so that NaN also ends up as 0.
    T().timeScale = scale > 0 ? scale : 0.0f;
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    T().maximumDeltaTime = std::max(0.001f, seconds);
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixed;
}

}  // namespace engine
