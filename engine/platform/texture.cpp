/*
 * Turns encoded image bytes into a shared RGBA8 texture through stb_image, copying the pixels out
 * so the library's buffer can be freed.
 */
#include "engine/platform/texture.h"

#include <stb_image.h>

#include <climits>

namespace engine {

std::shared_ptr<Texture2D> Texture2D::Decode(const std::vector<std::uint8_t>& encoded) {
    // stb_image takes the length as an int, so a larger size is refused before the cast could
    // change it.
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT_MAX))
        return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h,
                                          &channels, 4);
    if (!data)
        return nullptr;
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture2D>(w, h, std::move(rgba));
}

}  // namespace engine
