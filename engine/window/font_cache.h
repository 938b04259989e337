#pragma once

#include <imgui.h>

#include "engine/ui/label.h"

namespace engine {

// The labels' fonts in ImGui's atlas: DejaVu Sans (scripts/setup.sh installs
// fonts-dejavu-core), regular and bold, baked once and scaled to each label's size. Without the
// font files, ImGui's own font stands in.
class FontCache {
public:
    // Adds the fonts to the current ImGui context's atlas; before its first frame.
    void Load();
    ImFont* Of(FontStyle style) const;
    bool loadedFromFile() const { return fromFile_; }

    static constexpr float kBakedSize = 32;

private:
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    bool fromFile_ = false;
};

}  // namespace engine
