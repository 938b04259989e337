#pragma once

#include <vector>

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
    Landscape = LandscapeLeft,
};

// A display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static int sleepTimeout();
    static void SetSleepTimeout(int value);  // seconds, or a SleepTimeout constant

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);

    // The size the game draws at: the UI lays out and hit-tests in it, and a windowed
    // backend scales it to the window. 1920 x 1080 until set.
    static int width();
    static int height();
    static bool fullScreen();
    // Ignored unless both sides are positive.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetResolution(int width, int height) { SetResolution(width, height, fullScreen()); }

    // The display's modes and the one it is in.
    static std::vector<Resolution> resolutions();
    static Resolution currentResolution();
    // Set by the host (the windowed back-end) or by tests; the drawing size becomes `current`.
    static void SetDisplayModes(std::vector<Resolution> modes, Resolution current);
};

}  // namespace engine
