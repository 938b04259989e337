#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/screen.h"

namespace engine {

// Display, quality and battery state of one run. Headless, the display is one 1920 x 1080
// mode at 60 Hz.
struct DeviceState final : Service {
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    std::vector<Resolution> modes{{1920, 1080, 60}};
    Resolution current{1920, 1080, 60};
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;

    std::vector<std::string> qualityNames{"Very Low", "Low",       "Medium",
                                          "High",     "Very High", "Ultra"};
    int qualityLevel = 5;

    std::string powerSupplyFolder = "/sys/class/power_supply";
    std::optional<float> batteryOverride;
    double batteryReadAt = -1e9;  // the runtime clock's time of the last reading
    float batteryLevel = -1;
};

}  // namespace engine
