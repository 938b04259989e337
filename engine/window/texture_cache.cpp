/*
 * Keeps one GL texture per picture, keyed by the picture's address. Of uploads on a miss, and a
 * weak reference beside the id tells whether the address still belongs to the same picture. Sweep
 * deletes the textures of pictures that are gone. Of and Sweep call GL too, so they need its
 * context current.
 */
#include "engine/window/texture_cache.h"

#include <cstdint>

#include "engine/window/gl.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [key, t] : textures_)
        glDeleteTextures(1, &t.id);
}

ImTextureID TextureCache::Of(const std::shared_ptr<const Texture2D>& t) {
    // The upload reads four bytes a pixel, so a 2 x 2 picture needs at least 16.
    if (!t || t->width() <= 0 || t->height() <= 0 ||
        t->pixels().size() <
            static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4)
        return ImTextureID{};
    auto it = textures_.find(t.get());
    // For a picture that died, lock gives null, which differs from a new picture at the same
    // address.
    if (it != textures_.end() && it->second.source.lock() == t)
        return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(it->second.id));
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    textures_[t.get()] = {t, id};
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id));
}

void TextureCache::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
