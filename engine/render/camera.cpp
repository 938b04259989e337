/*
 * Registers enabled cameras with the current RenderWorld and converts points between world,
 * viewport and pixel space. The perspective maths sits between world and viewport; screen
 * conversions scale by the target size and go through viewport space. The ray methods unproject
 * two points and join them.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/render_world.h"

namespace engine {

void Camera::OnEnable() {
    RenderWorld::Current().cameras.Add(*this, registry_);
}

void Camera::OnDisable() {
    RenderWorld::Current().cameras.Remove(registry_);
}

void Camera::OnDestroy() {
    OnDisable();
}

Camera* Camera::main() {
    for (Camera* c : RenderWorld::Current().cameras.Items()) {
        if (c->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return RenderWorld::Current().cameras.Items();
}

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinity leave the previous angle in place. The limits keep the half angle strictly
    // between 0 and 90 degrees, where its tangent is positive and finite.
    if (std::isfinite(degrees))
        fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetPixelSize(int width, int height) {
    // At least one pixel each way, so aspect() and ScreenToViewportPoint have no zero divisor.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    // The cotangent of half the vertical angle. At 60 degrees it is about 1.732, so a point 10
    // ahead and 5.77 up reaches viewport y = 1, the top edge.
    float f = 1.0f / std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
    // A point level with the camera has no projection; it gets the centre at depth 0 instead of a
    // division by zero.
    if (local.z == 0)
        return {0.5f, 0.5f, 0};
    float x = local.x * f / aspect() / local.z;
    float y = local.y * f / local.z;
    return {(x + 1) / 2, (y + 1) / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float f = 1.0f / std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
    float z = viewport.z;
    // Undoes WorldToViewportPoint step by step. At z = 0 every viewport point collapses onto the
    // camera's position.
    Vector3 local{(viewport.x * 2 - 1) * z * aspect() / f, (viewport.y * 2 - 1) * z / f, z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(width_), screen.y / static_cast<float>(height_),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(width_), viewport.y * static_cast<float>(height_),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Two depths one unit apart on the same line of sight give the direction, which works even
    // with a near plane of 0.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
