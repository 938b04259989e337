/*
 * Supplies the rectangle and scale from which a widget tree is laid out, and the rules for groups
 * and masks inside it. A canvas is listed with the event system only while enabled, and the layout
 * pass asks root canvases for their geometry. Parts link themselves into the rect transform when
 * they awake and unlink when destroyed, so layout reads them without searching components.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"

namespace engine {

void Canvas::Awake() {
    rectTransform().SetCanvas(this);
}

void Canvas::OnEnable() {
    EventSystem::current().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    EventSystem::current().UnregisterCanvas(*this);
}

void Canvas::OnDestroy() {
    Unlink(&RectTransform::canvas, &RectTransform::SetCanvas);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>())
            return false;
    }
    return true;
}

// Climbs to the top without stopping at the first canvas found, so the outermost one wins; without
// a canvas above, it is this one.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>())
            root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace)
        return 1;
    if (auto* s = GetComponent<CanvasScaler>())
        return s->CurrentScale();
    return 1;
}

RectGeometry Canvas::RootGeometry() const {
    RectGeometry g;
    if (renderMode == RenderMode::WorldSpace) {
        auto& rt = rectTransform();
        auto p = transform().position();
        auto s = transform().lossyScale();
        Vector2 size = rt.sizeDelta();
        g.unitScale = {s.x, s.y};
        g.pivotScreen = {p.x, p.y};
        float w = size.x * s.x, h = size.y * s.y;
        // The position is that of the pivot, so the corner lies back from it by the pivot's share
        // of the size: position (10, 5), size 4 x 2, scale 1 and pivot 0.5 give a corner at (8,
        // 4).
        g.screen = {p.x - rt.pivot().x * w, p.y - rt.pivot().y * h, w, h};
        return g;
    }
    float k = scaleFactor();
    g.unitScale = {k, k};
    g.screen = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    g.pivotScreen = g.screen.center();
    return g;
}

Vector2 Canvas::RootLocalSize() const {
    if (renderMode == RenderMode::WorldSpace)
        return rectTransform().sizeDelta();
    float k = scaleFactor();
    // Pixels to canvas units: a 1920 pixel wide screen at scale 2 is 960 units wide.
    return {static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k};
}

float CanvasScaler::CurrentScale() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps a zero or negative resolution out of the division and the logarithm.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    // Blended as powers of two, so a doubled and a halved axis cancel out at match 0.5. For
    // reference 800 x 600 on a 1600 x 600 screen, lw is 1 and lh is 0; match 0.5 gives 2^0.5,
    // about 1.41.
    float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(lw + (lh - lw) * m);
}

void CanvasGroup::OnDestroy() {
    Unlink(&RectTransform::canvasGroup, &RectTransform::SetCanvasGroup);
}

// Climbs from the widget upward. The first enabled group that is not interactable refuses; one
// that ignores its parents ends the climb, so groups above it have no say.
bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

void RectMask2D::OnDestroy() {
    Unlink(&RectTransform::mask, &RectTransform::SetMask);
}

}  // namespace engine
