#include "engine/render/sprite.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite.Create: no texture");
        return nullptr;
    }
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                  rect.x + rect.width <= static_cast<float>(texture->width()) &&
                  rect.y + rect.height <= static_cast<float>(texture->height());
    if (!inside || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) ||
        !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        Log::Error("Sprite.Create: the rectangle ({}, {}, {}, {}) does not fit a {}x{} texture",
                   rect.x, rect.y, rect.width, rect.height, texture->width(), texture->height());
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

}  // namespace engine
