#include "engine/platform/screen.h"

#include "engine/core/runtime.h"

namespace engine {

int Screen::sleepTimeout() {
    return Runtime::Current().app.sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    Runtime::Current().app.sleepTimeout = value;
}

}  // namespace engine
