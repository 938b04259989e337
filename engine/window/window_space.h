#pragma once

#include <imgui.h>

#include "engine/platform/screen.h"

namespace engine {

// Virtual screen points (origin bottom left) to window pixels (origin top left).
struct WindowSpace {
    float sx = 1, sy = 1;  // window pixels per virtual screen pixel

    ImVec2 ToWindow(float x, float y) const {
        return {x * sx, (static_cast<float>(Screen::height()) - y) * sy};
    }
};

}  // namespace engine
