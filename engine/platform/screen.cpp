/*
 * Reads and writes the sleep time-out in the current Runtime's app settings and the drawing size
 * in a service of that Runtime, so both belong to one run.
 */
#include "engine/platform/screen.h"

#include "engine/core/runtime.h"

namespace engine {

namespace {

// The virtual screen size of a run.
struct ScreenSize final : Service {
    int width = 1920;
    int height = 1080;
};

}  // namespace

int Screen::sleepTimeout() {
    return Runtime::Current().app.sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    Runtime::Current().app.sleepTimeout = value;
}

int Screen::width() {
    return Runtime::Current().GetService<ScreenSize>().width;
}
int Screen::height() {
    return Runtime::Current().GetService<ScreenSize>().height;
}
void Screen::SetResolution(int width, int height) {
    auto& s = Runtime::Current().GetService<ScreenSize>();
    // Both sides are tested before either is stored, so 0 x 720 leaves the old pair whole.
    if (width > 0 && height > 0) {
        s.width = width;
        s.height = height;
    }
}

}  // namespace engine
