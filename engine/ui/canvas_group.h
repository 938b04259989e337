#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

// Alpha, interactable and pointer-blocking flags for a widget and everything under it.
class CanvasGroup final : public RectPart {
public:
    void Awake() override { rectTransform().SetCanvasGroup(this); }
    void OnDestroy() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether widgets under `go` take input, after every group above them.
    static bool AllowsInteraction(const GameObject& go);
};

// Clips hits (and drawing) of the widgets under it to its own rectangle; scroll viewports.
class RectMask2D final : public RectPart {
public:
    void Awake() override { rectTransform().SetMask(this); }
    void OnDestroy() override;
};

}  // namespace engine
