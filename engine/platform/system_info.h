#pragma once

#include <optional>
#include <string>

namespace engine {

class SystemInfo {
public:
    // 0..1, or -1 when the device cannot tell. Read from the first battery of the power
    // supply folder, at most once every 10 seconds.
    static float batteryLevel();
    // The host (or a test) may tell the level instead; nullopt reads the device again.
    static void SetBatteryLevel(std::optional<float> level);
    // Where the power supplies are listed (Linux: /sys/class/power_supply).
    static void SetPowerSupplyFolder(std::string folder);
    // The level of the first "Battery" under `folder`, or -1.
    static float ReadBatteryLevel(const std::string& folder);
};

}  // namespace engine
