/*
 * Turns the screen-space canvases into ImGui draw commands. Draw goes over the trees twice with
 * Visit: first to collect root canvases and nested ones of their own order as layers, then, once
 * these are sorted, to draw the widgets layer by layer. Alpha and clip travel down by value, and a
 * layer stores what it had inherited where it was found. DrawImage and DrawLabel get rectangles
 * already in window pixels, y growing downwards. Draw sets list_ and space_, which the other
 * methods rely on.
 */
#include "engine/window/ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;
// Canvas units per sprite pixel at 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100;
// More tiles than this are drawn stretched instead.
constexpr int kMostTiles = 4096;

// The extra alpha scales the colour's own: 1 times 0.5 is 127.5, which rounds to 128.
ImU32 ToImColor(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Mix(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
            Mathf::Lerp(a.a, b.a, t)};
}

ImVec4 Intersect(ImVec4 a, ImVec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Covers the inverted rectangle Intersect gives for two that do not meet: x 0 to 10 with x 20 to
// 30 gives 20 to 10.
bool IsEmpty(ImVec4 r) {
    return r.z <= r.x || r.w <= r.y;
}

// What an image shows: a texture, the part of it that is the sprite, and the sprite's edges.
struct Picture {
    // Zero means no texture, and DrawImage then fills with the plain colour.
    ImTextureID id{};
    ImVec2 uvMin{0, 0}, uvMax{1, 1};  // top left, bottom right
    Vector2 pixels;                   // the sprite's size in texture pixels
    Vector4 border;                   // left, bottom, right, top in texture pixels
    float unitsPerPixel = 1;          // canvas units per texture pixel
};

// A uv between the picture's corners, by fractions from its top left.
ImVec2 UvAt(const Picture& p, float fx, float fy) {
    return {Mathf::Lerp(p.uvMin.x, p.uvMax.x, fx), Mathf::Lerp(p.uvMin.y, p.uvMax.y, fy)};
}

}  // namespace

void UiDrawer::Draw(ImDrawList& list, const WindowSpace& space) {
    list_ = &list;
    space_ = space;
    layers_.clear();
    const ImVec4 whole{0, 0, static_cast<float>(Screen::width()) * space.sx,
                       static_cast<float>(Screen::height()) * space.sy};
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            // Nested canvases are passed over here, since Visit finds them under their root.
            if (auto* c = go.GetComponent<Canvas>(); c && c->isActiveAndEnabled() &&
                                                     c->isRootCanvas() &&
                                                     c->renderMode != RenderMode::WorldSpace) {
                layers_.push_back({c, 1, whole});
                Visit(go, 1, whole, true, true);
            }
        },
        false);
    // Stable, so layers of equal order stay as found, and a nested canvas is drawn after the one
    // it was found under.
    std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    // Drawing adds no layers, so the list holds still.
    for (const Layer& layer : layers_) {
        // Not intersected with the list's current clip; the layer's own clip already holds the
        // masks above it.
        list.PushClipRect({layer.clip.x, layer.clip.y}, {layer.clip.z, layer.clip.w}, false);
        // Passing true for layerRoot keeps Visit from skipping the nested canvas that heads this
        // layer.
        Visit(layer.canvas->gameObject(), layer.alpha, layer.clip, true, false);
        list.PopClipRect();
    }
}

// Goes depth first, an object before its children, so that children are drawn over it. The changes
// to alpha and clip reach this subtree alone. The collecting pass draws nothing but still applies
// groups and masks, because a layer found further down inherits them.
void UiDrawer::Visit(GameObject& go, float alpha, ImVec4 clip, bool layerRoot, bool collect) {
    if (!go.activeInHierarchy())
        return;
    RectTransform* rt = FindRectTransform(go);
    if (!layerRoot && rt) {
        if (Canvas* nested = rt->canvas()) {
            // A disabled canvas hides its whole tree; one of its own order is a layer.
            if (!nested->enabled())
                return;
            // When drawing, the tree is left out here and comes up at its own layer's turn.
            if (nested->overrideSorting) {
                if (collect) {
                    layers_.push_back({nested, alpha, clip});
                    // Visited again as a layer root; otherwise the same canvas would be added over
                    // and over without end.
                    Visit(go, alpha, clip, true, true);
                }
                return;
            }
        }
    }
    bool clipped = false;
    if (rt) {
        // A group at 0.5 under a parent at 0.5 gives 0.25, or 0.5 when it ignores parent groups.
        // It also covers this object's own graphic.
        if (CanvasGroup* group = rt->canvasGroup(); group && group->enabled())
            alpha = (group->ignoreParentGroups ? 1 : alpha) * group->alpha;
        RectGeometry geometry;
        bool measured = false;
        if (RectMask2D* mask = rt->mask(); mask && mask->enabled()) {
            geometry = rt->ComputeGeometry();
            measured = true;
            const Rect& r = geometry.screen;
            // The rectangle's y grows upwards, so its upper edge gives the smaller window y.
            const ImVec2 min = space_.ToWindow(r.x, r.y + r.height);
            const ImVec2 max = space_.ToWindow(r.x + r.width, r.y);
            clip = Intersect(clip, {min.x, min.y, max.x, max.y});
            // Leaves before the push, so no pop is owed, and the children are skipped along with
            // the object.
            if (IsEmpty(clip))
                return;
            if (!collect) {
                list_->PushClipRect({clip.x, clip.y}, {clip.z, clip.w}, false);
                clipped = true;
            }
        }
        // At alpha 0 just the graphic is skipped; the children are still visited, as a group that
        // ignores its parents can bring alpha back.
        if (Graphic* g = rt->graphic(); !collect && g && g->enabled() && alpha > 0) {
            if (!measured)
                geometry = rt->ComputeGeometry();
            const Rect& r = geometry.screen;
            const ImVec2 min = space_.ToWindow(r.x, r.y + r.height);
            const ImVec2 max = space_.ToWindow(r.x + r.width, r.y);
            if (auto* image = dynamic_cast<Image*>(g))
                DrawImage(*image, min, max, geometry.unitScale, alpha);
            else if (auto* label = dynamic_cast<Label*>(g))
                DrawLabel(*label, min, max, label->fontSize * geometry.unitScale.y * space_.sy,
                          alpha);
        }
    }
    for (std::size_t i = 0; i < go.childCount(); ++i)
        Visit(*go.GetChild(i), alpha, clip, false, collect);
    // Every return above comes before the push, so pushes and pops stay paired.
    if (clipped)
        list_->PopClipRect();
}

// Finds the picture first, then draws by type. A case that returns has finished the image; one
// that breaks falls through to the single stretched quad at the end.
void UiDrawer::DrawImage(const Image& image, ImVec2 min, ImVec2 max, Vector2 unitScale,
                         float alpha) {
    ImDrawList& list = *list_;
    const ImU32 colour = ToImColor(image.color, alpha);
    if (max.x <= min.x || max.y <= min.y)
        return;

    // A texture wins over a sprite name. With neither, or when the sprite does not load, the image
    // is a plain coloured rectangle.
    Picture p;
    if (image.texture) {
        p.id = textures_.Of(image.texture);
        p.pixels = {static_cast<float>(image.texture->width()),
                    static_cast<float>(image.texture->height())};
    } else if (!image.sprite.empty()) {
        if (auto sprite = Resources::Load<Sprite>(image.sprite); sprite && sprite->texture()) {
            const auto& t = *sprite->texture();
            p.id = textures_.Of(sprite->texture());
            const Rect r = sprite->rect();
            const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
            // Sprite rectangles count from the bottom, texture rows from the top.
            p.uvMin = {r.x / w, 1 - (r.y + r.height) / h};
            // A sprite 16 high at y 0 in a texture 64 high spans v from 0.75 to 1.
            p.uvMax = {(r.x + r.width) / w, 1 - r.y / h};
            p.pixels = {r.width, r.height};
            p.border = sprite->border();
            // At 50 pixels per unit, a texture pixel covers 2 canvas units.
            p.unitsPerPixel = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
        }
    }
    // Also false when the cache refuses the picture, so the rectangle is then filled with the
    // colour.
    const bool textured = p.id != ImTextureID{};
    // Pieces without area are dropped, such as the slices of a border that is 0 wide.
    auto quad = [&](ImVec2 a, ImVec2 b, ImVec2 uvA, ImVec2 uvB) {
        if (b.x <= a.x || b.y <= a.y)
            return;
        if (textured)
            list.AddImage(p.id, a, b, uvA, uvB, colour);
        else
            list.AddRectFilled(a, b, colour);
    };
    // Window pixels per texture pixel, across and down.
    const float px = p.unitsPerPixel * unitScale.x * space_.sx;
    const float py = p.unitsPerPixel * unitScale.y * space_.sy;

    switch (image.type) {
        case Image::Type::Sliced: {
            // Without a texture or a border there are no edges to keep, so the image is stretched
            // whole.
            const Vector4 b = p.border;
            if (!textured || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0))
                break;
            // The edges keep their size; when the image is too small for them they shrink
            // together.
            float left = b.x * px, right = b.z * px, top = b.w * py, bottom = b.y * py;
            const float w = max.x - min.x, h = max.y - min.y;
            // Edges of 30 and 30 in a width of 40 scale by 40/60 to 20 each, so the cut lines
            // below never cross.
            if (left + right > w) {
                const float k = w / (left + right);
                left *= k;
                right *= k;
            }
            if (top + bottom > h) {
                const float k = h / (top + bottom);
                top *= k;
                bottom *= k;
            }
            // Four cut lines each way make nine cells. The texture cuts follow the full border
            // even when the edges shrank, so corners are squeezed, not cropped: a border of 16 in
            // 64 pixels cuts at 0.25 and 0.75. Rows run from the top, so the top border comes
            // first.
            const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
            const float ys[4] = {min.y, min.y + top, max.y - bottom, max.y};
            const float us[4] = {0, b.x / p.pixels.x, 1 - b.z / p.pixels.x, 1};
            const float vs[4] = {0, b.w / p.pixels.y, 1 - b.y / p.pixels.y, 1};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    quad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, UvAt(p, us[col], vs[row]),
                         UvAt(p, us[col + 1], vs[row + 1]));
            return;
        }
        case Image::Type::Tiled: {
            const float tw = p.pixels.x * px, th = p.pixels.y * py;
            // A tile under one pixel is not worth repeating, and the test also keeps zero out of
            // the divisions and loop steps below.
            if (!textured || tw < 1 || th < 1)
                break;
            const float columns = std::ceil((max.x - min.x) / tw);
            const float rows = std::ceil((max.y - min.y) / th);
            // Compared as floats, so a huge count cannot overflow an int. 100 columns by 50 rows
            // make 5000 tiles and are stretched instead.
            if (columns * rows > static_cast<float>(kMostTiles))
                break;
            // From the bottom left; the last tile of a row or column is cut.
            for (float y1 = max.y; y1 > min.y; y1 -= th) {
                const float y0 = std::max(y1 - th, min.y);
                for (float x0 = min.x; x0 < max.x; x0 += tw) {
                    const float x1 = std::min(x0 + tw, max.x);
                    // A cut tile shows its lower left part at full scale: with 5 of 20 pixels of
                    // height left, v runs from 0.75 to 1.
                    quad({x0, y0}, {x1, y1}, UvAt(p, 0, 1 - (y1 - y0) / th),
                         UvAt(p, (x1 - x0) / tw, 1));
                }
            }
            return;
        }
        case Image::Type::Filled: {
            const float fill = image.fillAmount();
            if (fill <= 0)
                return;
            // A full image needs no cutting and takes the common path at the end.
            if (fill >= 1)
                break;
            switch (image.fillMethod) {
                case Image::FillMethod::Horizontal:
                    // Origin 0 fills from the left, other values from the right. The texture is
                    // cut by the same fraction, so the picture is uncovered, not squeezed: 0.25
                    // shows its left quarter.
                    if (image.fillOrigin == 0)
                        quad(min, {min.x + (max.x - min.x) * fill, max.y}, UvAt(p, 0, 0),
                             UvAt(p, fill, 1));
                    else
                        quad({max.x - (max.x - min.x) * fill, min.y}, max, UvAt(p, 1 - fill, 0),
                             UvAt(p, 1, 1));
                    return;
                case Image::FillMethod::Vertical:
                    // Origin 0 fills from the bottom: 0.25 of a height of 100 covers the lowest 25
                    // pixels, with v from 0.75 to 1.
                    if (image.fillOrigin == 0)
                        quad({min.x, max.y - (max.y - min.y) * fill}, max, UvAt(p, 0, 1 - fill),
                             UvAt(p, 1, 1));
                    else
                        quad(min, {max.x, min.y + (max.y - min.y) * fill}, UvAt(p, 0, 0),
                             UvAt(p, 1, fill));
                    return;
                default: {
                    // Radial fills as a pie from the top.
                    const ImVec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
                    const float radius = std::min(max.x - min.x, max.y - min.y) / 2;
                    // With y pointing down, minus a quarter turn is straight up and growing angles
                    // run clockwise, so a clockwise fill of 0.25 ends pointing right.
                    const float start = -kPi / 2;
                    const float sweep = 2 * kPi * fill * (image.fillClockwise ? 1 : -1);
                    list.PathLineTo(centre);
                    list.PathArcTo(centre, radius, start, start + sweep, 32);
                    // The path takes the colour alone, without the texture.
                    list.PathFillConvex(colour);
                    return;
                }
            }
            break;
        }
        case Image::Type::Simple:
            break;
    }
    if (image.preserveAspect && textured && p.pixels.x > 0 && p.pixels.y > 0) {
        // The picture's own shape, as large as fits, centred.
        const float w = max.x - min.x, h = max.y - min.y;
        // A 100 x 50 picture in a 200 x 200 rectangle at scale 1 gets k = min(2, 4) = 2, so it is
        // drawn 200 x 100 with 50 free above and below.
        const float k = std::min(w / (p.pixels.x * px), h / (p.pixels.y * py));
        const ImVec2 size{p.pixels.x * px * k, p.pixels.y * py * k};
        min = {min.x + (w - size.x) / 2, min.y + (h - size.y) / 2};
        max = {min.x + size.x, min.y + size.y};
    }
    // Simple images end here, as do the sliced, tiled and full ones that broke out of the switch.
    quad(min, max, p.uvMin, p.uvMax);
}

// Measures the wrapped text, places its box by the alignment and lets ImGui write the glyphs. A
// gradient is then laid on by recolouring the vertices just added.
void UiDrawer::DrawLabel(const Label& label, ImVec2 min, ImVec2 max, float size, float alpha) {
    const std::string text = label.shownText();
    if (text.empty() || size <= 0)
        return;
    ImDrawList& list = *list_;
    ImFont* font = fonts_.Of(label.fontStyle);
    // Lines longer than the rectangle wrap at its width.
    const float wrap = std::max(max.x - min.x, 1.0f);
    // The huge maximum width leaves line breaking to wrap, which is kept at 1 or more because
    // ImGui takes 0 as no wrapping.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, wrap, text.c_str());
    // Alignments count across, then down: 5 gives column 2 and row 1, flush right and half way
    // down.
    const int column = static_cast<int>(label.alignment) % 3;
    const int row = static_cast<int>(label.alignment) / 3;
    // Takes 0, half or all of the free space: a text 40 wide in 100 starts at 0, 30 or 60. The box
    // moves as a whole, so shorter lines inside it stay at its left.
    const ImVec2 at{min.x + (max.x - min.x - extent.x) * static_cast<float>(column) / 2,
                    min.y + (max.y - min.y - extent.y) * static_cast<float>(row) / 2};
    // Marks where this label's vertices begin, so the gradient leaves those of earlier widgets
    // alone.
    const int first = list.VtxBuffer.Size;
    list.AddText(font, size, at, ToImColor(label.color, alpha), text.c_str(), nullptr, wrap);
    if (!label.enableVertexGradient || extent.x <= 0 || extent.y <= 0)
        return;
    // The four corners' colours blended over the text's box, times the label's colour.
    const VertexGradient& g = label.colorGradient;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        ImDrawVert& v = list.VtxBuffer[i];
        // Glyph quads can reach past the measured box, hence the clamp.
        const float fx = Mathf::Clamp01((v.pos.x - at.x) / extent.x);
        const float fy = Mathf::Clamp01((v.pos.y - at.y) / extent.y);
        // Blends along the top and bottom edges, then between them; the centre gets the mean of
        // the four corners.
        const Color c =
            Mix(Mix(g.topLeft, g.topRight, fx), Mix(g.bottomLeft, g.bottomRight, fx), fy);
        // Replaces the colour AddText stored, so the label's colour and alpha have to be applied
        // again.
        v.col = ToImColor(Times(label.color, c), alpha);
    }
}

}  // namespace engine
