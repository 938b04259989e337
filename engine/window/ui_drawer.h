#pragma once

#include <imgui.h>

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/font_cache.h"
#include "engine/window/texture_cache.h"
#include "engine/window/window_space.h"

namespace engine {

// Draws the screen-space widget trees: canvases in sorting order (a nested canvas with
// overrideSorting among the roots by its own order), group alpha, masks clipping what lies
// under them, images simple, sliced, tiled or filled, and labels in their fonts.
class UiDrawer {
public:
    UiDrawer(TextureCache& textures, const FontCache& fonts) : textures_(textures), fonts_(fonts) {}

    void Draw(ImDrawList& list, const WindowSpace& space);

private:
    struct Layer {
        Canvas* canvas;
        float alpha;
        ImVec4 clip;  // window pixels: min x, min y, max x, max y
    };
    // Collecting finds the layers under `go`; drawing draws the widgets of one layer.
    void Visit(GameObject& go, float alpha, ImVec4 clip, bool layerRoot, bool collect);
    void DrawImage(const Image& image, ImVec2 min, ImVec2 max, Vector2 unitScale, float alpha);
    void DrawLabel(const Label& label, ImVec2 min, ImVec2 max, float size, float alpha);

    TextureCache& textures_;
    const FontCache& fonts_;
    ImDrawList* list_ = nullptr;
    WindowSpace space_;
    std::vector<Layer> layers_;
};

}  // namespace engine
