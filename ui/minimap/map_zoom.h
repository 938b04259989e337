#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_behaviour.h"

namespace ui {

class UIMinimap;

// Pinch and wheel zoom of the big map's scroll view, smoothed towards the asked scale.
class MapZoom final : public engine::Component {
public:
    float zoomSpeed = 2.5f;
    float minZoom = 1;
    float maxZoom = 5;
    float smoothTime = 0.2f;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::Vector3 zoomVelocity;
    bool isPinching = false;
    // The map whose focus on the player the default zoom turns back on.
    engine::Ref<UIMinimap> minimap;

    void Start() override;
    void Update() override;
    void SetDefaultZoom();
    bool AtDefaultZoom() const;
    // The scale the zoom moves towards for a change of the pinch distance or wheel.
    float TargetScale(float change) const;
};

// Wheel zoom of one image between its first scale and `maxZoom` times it.
class UIZoomImage final : public engine::UIBehaviour {
public:
    engine::Vector3 initialScale;
    float zoomSpeed = 0.1f;
    float maxZoom = 10;

    void Awake() override;
    void Start() override;
    bool HandlesEvent(engine::EventTriggerType type) const override;
    void OnScroll(engine::PointerEventData& e) override;
};

}  // namespace ui
