#pragma once

#include <cstdint>

namespace frontend {

// What an image load puts its picture on.
enum class RendererType : std::int32_t { none = 0, uiImage = 1, renderer = 2, sprite = 3 };

}  // namespace frontend
