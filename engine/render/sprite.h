#pragma once

#include <memory>

#include "engine/core/data_asset.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/platform/texture.h"

namespace engine {

// A rectangle of a texture with a pivot, as images and sprite renderers show it.
class Sprite : public DataAsset {
public:
    // `rect` in texture pixels from the bottom left, `pivot` relative to the rectangle (0..1).
    // nullptr (and a log line) when there is no texture, the rectangle does not lie inside
    // it, or the pixels per unit are not above 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }  // in pixels within the rectangle
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Edges a sliced image keeps at their own size, in pixels: x left, y bottom, z right, w top.
    Vector4 border() const { return border_; }
    void SetBorder(Vector4 border);

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100;
    Vector4 border_;
};

}  // namespace engine
