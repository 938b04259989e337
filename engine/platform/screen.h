#pragma once

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int sleepTimeout();
    static void SetSleepTimeout(int value);  // seconds, or a SleepTimeout constant

    // The virtual screen in pixels: the UI lays out and hit-tests in it, and a windowed
    // backend scales it to the window. 1920 x 1080 until set.
    static int width();
    static int height();
    static void SetResolution(int width, int height);
};

}  // namespace engine
