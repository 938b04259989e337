#include "engine/platform/screen.h"

#include "engine/core/runtime.h"
#include "engine/platform/device_state.h"

namespace engine {
namespace {

DeviceState& D() {
    return Runtime::Current().GetService<DeviceState>();
}

}  // namespace

int Screen::sleepTimeout() {
    return Runtime::Current().app.sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    Runtime::Current().app.sleepTimeout = value;
}

ScreenOrientation Screen::orientation() {
    return D().orientation;
}
void Screen::SetOrientation(ScreenOrientation value) {
    D().orientation = value;
}

int Screen::width() {
    return D().width;
}
int Screen::height() {
    return D().height;
}
bool Screen::fullScreen() {
    return D().fullScreen;
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0)
        return;
    auto& d = D();
    d.width = width;
    d.height = height;
    d.fullScreen = fullScreen;
}

std::vector<Resolution> Screen::resolutions() {
    return D().modes;
}
Resolution Screen::currentResolution() {
    return D().current;
}
void Screen::SetDisplayModes(std::vector<Resolution> modes, Resolution current) {
    auto& d = D();
    d.modes = std::move(modes);
    d.current = current;
    d.width = current.width;
    d.height = current.height;
}

}  // namespace engine
