#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's quality levels, by index (0 the lowest).
class QualitySettings {
public:
    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int index);
    static std::vector<std::string> names();
    // Project set-up; the level is kept within the new list.
    static void SetNames(std::vector<std::string> names);
};

}  // namespace engine
