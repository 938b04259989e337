/*
 * Reads and changes the quality names and level held in the current Runtime's DeviceState, keeping
 * the level set here within the list.
 */
#include "engine/platform/quality_settings.h"

#include <algorithm>

#include "engine/platform/device_state.h"

namespace engine {
namespace {

DeviceState& D() {
    return Runtime::Current().GetService<DeviceState>();
}

int Clamp(const DeviceState& d, int index) {
    int last = static_cast<int>(d.qualityNames.size()) - 1;
    // With no names last is -1; the max keeps the upper bound at 0, since std::clamp needs ordered
    // bounds.
    return std::clamp(index, 0, std::max(0, last));
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    return D().qualityLevel;
}

void QualitySettings::SetQualityLevel(int index) {
    auto& d = D();
    d.qualityLevel = Clamp(d, index);
}

std::vector<std::string> QualitySettings::names() {
    return D().qualityNames;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    auto& d = D();
    d.qualityNames = std::move(names);
    // Needs the new list in place: level 5 with three names becomes 2.
    d.qualityLevel = Clamp(d, d.qualityLevel);
}

}  // namespace engine
