#pragma once

#include <imgui.h>

#include <map>
#include <memory>

#include "engine/platform/texture.h"

namespace engine {

// The GL textures of the engine's pictures, uploaded on first use and kept while the picture
// lives; a new picture at a freed address is uploaded anew.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    // Needs the GL context current.
    ~TextureCache();

    // 0 for no picture or an empty one.
    ImTextureID Of(const std::shared_ptr<const Texture2D>& texture);
    // Drops the textures whose pictures are gone.
    void Sweep();

private:
    struct Uploaded {
        std::weak_ptr<const Texture2D> source;
        unsigned id = 0;
    };
    std::map<const Texture2D*, Uploaded> textures_;
};

}  // namespace engine
