/*
 * Translates between layer names, layer numbers and bit masks, using one table of 32 names shared
 * by every call. Renaming a layer affects later lookups, but masks already made keep their bits.
 */
#include "engine/physics/layer_mask.h"

#include <array>

namespace engine {
namespace {

// Project settings: main thread only, like the rest of the world.
std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names{
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Layers without a name hold an empty string, so an empty query would otherwise match one of
    // them.
    if (name.empty())
        return -1;
    const auto& names = Names();
    // With duplicate names the lowest layer wins.
    for (int i = 0; i < LayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        if (int layer = NameToLayer(n); layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount)
        return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
