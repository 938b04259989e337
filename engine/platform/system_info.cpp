/*
 * Reports the battery level from an override if one is set, else from files under the power supply
 * folder, cached in the current Runtime's DeviceState.
 */
#include "engine/platform/system_info.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/device_state.h"

namespace engine {
namespace {

constexpr double kBatteryInterval = 10;

DeviceState& D() {
    return Runtime::Current().GetService<DeviceState>();
}

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

float SystemInfo::ReadBatteryLevel(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> supplies;
    // The error_code overloads end the loop on a missing or unreadable folder instead of throwing,
    // and the result is then -1.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        supplies.push_back(it->path());
    // Directory order is unspecified; sorting makes the same battery come first each time.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (FirstLine(supply / "type") != "Battery")
            continue;
        std::string capacity = FirstLine(supply / "capacity");
        try {
            std::size_t used = 0;
            int percent = std::stoi(capacity, &used);
            // The whole line must be a number from 0 to 100: "57" gives 0.57, "57%" is refused. A
            // battery that fails here, or makes stoi throw, gives way to the next.
            if (used == capacity.size() && percent >= 0 && percent <= 100)
                return static_cast<float>(percent) / 100.0f;
        } catch (const std::exception&) {
        }
    }
    return -1;
}

float SystemInfo::batteryLevel() {
    auto& d = D();
    if (d.batteryOverride)
        return *d.batteryOverride;
    double now = Runtime::Current().clock().Now();
    if (now - d.batteryReadAt >= kBatteryInterval) {
        d.batteryLevel = ReadBatteryLevel(d.powerSupplyFolder);
        // Stamped after a failed read as well, so -1 is also kept for the full interval.
        d.batteryReadAt = now;
    }
    return d.batteryLevel;
}

void SystemInfo::SetBatteryLevel(std::optional<float> level) {
    auto& d = D();
    d.batteryOverride = level;
    // A time far in the past makes the next read without an override go to the device at once.
    d.batteryReadAt = -1e9;
}

void SystemInfo::SetPowerSupplyFolder(std::string folder) {
    auto& d = D();
    d.powerSupplyFolder = std::move(folder);
    d.batteryReadAt = -1e9;
}

}  // namespace engine
