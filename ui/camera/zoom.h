#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/free_look_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// Pinch and scroll-wheel zoom of the free-look camera on its object; a single touch or click
// lets dragging orbit it again.
class Zoom final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> panelRect;
    float zoomSpeed = 10;
    float scrollZoomSpeed = 5;
    bool enableRotate = false;
    engine::Ref<engine::Canvas> map;

    void Start() override;
    void FixedUpdate() override;
    // Adds `amount` to every orbit's height and radius, within each orbit's limits.
    void UpdateCameraZoom(float amount);

private:
    bool MapOpen() const;
    void Pinch();
    void Scroll();
    engine::FreeLookCamera* camera_ = nullptr;
};

}  // namespace ui
