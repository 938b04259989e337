/*
 * Turns pinches and wheel movement into one amount added to all the camera's orbits, unless the
 * map is open. Pinch and Scroll compute the amount and UpdateCameraZoom applies it within limits.
 * Both clear enableRotate, which CameraTouch reads, so zooming stops the orbiting until a single
 * touch or click.
 */
#include "ui/camera/zoom.h"

#include <algorithm>
#include <array>
#include "engine/core/transform.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"

namespace ui {

namespace {

struct OrbitLimits {
    float minHeight, maxHeight, minRadius, maxRadius;
};
// One row per orbit, in the camera's orbit order; the last row pins the height to 0.
constexpr std::array<OrbitLimits, 3> kLimits{
    {{50, 150, 5, 110}, {10, 110, 45, 150}, {0, 0, 45, 150}}};

}  // namespace

void Zoom::Start() {
    camera_ = GetComponent<engine::FreeLookCamera>();
}

bool Zoom::MapOpen() const {
    return map && map->enabled();
}

void Zoom::FixedUpdate() {
    if (MapOpen())
        return;
    const int touches = engine::Input::touchCount();
    if (touches == 1 || engine::Input::GetMouseButtonDown(0))
        enableRotate = true;
    else if (touches == 2)
        Pinch();
    // Runs after the touch check, so a wheel movement in the same step overrides enableRotate.
    Scroll();
}

void Zoom::Pinch() {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    if (!panelRect ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(*panelRect, a.position) ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(*panelRect, b.position))
        return;
    enableRotate = false;
    // Saved and put back so the zoom leaves this object's rotation unchanged.
    const engine::Quaternion rotation = transform().rotation();
    // Subtracting the deltas gives the previous spacing: fingers going from 100 to 120 apart yield
    // -200 at speed 10, which shrinks the orbits.
    const float before =
        engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = engine::Vector2::Distance(a.position, b.position);
    UpdateCameraZoom((before - now) * zoomSpeed);
    transform().SetRotation(rotation);
}

void Zoom::Scroll() {
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    if (axis == 0)
        return;
    enableRotate = false;
    const engine::Quaternion rotation = transform().rotation();
    UpdateCameraZoom(-axis * scrollZoomSpeed);
    transform().SetRotation(rotation);
}

void Zoom::UpdateCameraZoom(float amount) {
    // Covers a call that comes before Start.
    if (!camera_)
        camera_ = GetComponent<engine::FreeLookCamera>();
    if (!camera_)
        return;
    auto& orbits = camera_->orbits();
    for (std::size_t i = 0; i < orbits.size(); ++i) {
        // Height and radius clamp separately: in the second row, height 100 plus 20 stops at 110
        // while radius 100 reaches 120.
        const OrbitLimits& l = kLimits[i];
        orbits[i].height = std::clamp(orbits[i].height + amount, l.minHeight, l.maxHeight);
        orbits[i].radius = std::clamp(orbits[i].radius + amount, l.minRadius, l.maxRadius);
    }
}

}  // namespace ui
