#pragma once

#include <cstdint>

namespace engine {

// Frame and game time, read by game code. Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // default 1/30
    static float time();                           // game time (scaled) since start
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();  // real time since start, as of this frame
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values count as 0
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);  // default 1/3
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
