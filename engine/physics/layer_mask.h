#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A bit set of the 32 object layers, and the project's layer names.
struct LayerMask {
    int value = 0;

    static constexpr int LayerCount = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Project set-up: names layer 0..31 (the built-in names of layers 0..5 may be replaced).
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
