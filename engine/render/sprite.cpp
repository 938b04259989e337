/*
 * Creates sprites from a checked texture rectangle and trims their borders to it. All checks in
 * Create run before anything is allocated, so a sprite it returns has a texture, a rectangle of
 * positive size and a pixel scale that size() can divide by.
 */
#include "engine/render/sprite.h"

#include <algorithm>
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
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!inside || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) ||
        !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        Log::Error("Sprite.Create: the rectangle ({}, {}, {}, {}) does not fit a {}x{} texture",
                   rect.x, rect.y, rect.width, rect.height, texture->width(), texture->height());
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    // The fraction becomes pixels: a pivot of (0.5, 0.5) in a 64x32 rectangle is stored as (32,
    // 16).
    s->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

void Sprite::SetBorder(Vector4 border) {
    // Each edge stays within the rectangle; what does not fit is dropped.
    auto kept = [](float v, float span) {
        return std::isfinite(v) ? std::clamp(v, 0.0f, span) : 0;
    };
    // Left and bottom are kept first, and right and top get what remains: with width 10, left 7
    // and right 5, right is stored as 3.
    border_ = {kept(border.x, rect_.width), kept(border.y, rect_.height),
               kept(border.z, rect_.width - kept(border.x, rect_.width)),
               kept(border.w, rect_.height - kept(border.y, rect_.height))};
}

}  // namespace engine
