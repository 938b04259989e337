/*
 * Zooms map content and single images by writing their local scale. In MapZoom, a frame's pinch or
 * wheel movement becomes a change, TargetScale adds it to the current scale within the limits, and
 * SmoothDamp eases x and y towards the result. The speed of that easing lives in zoomVelocity
 * between frames, so it has to be written back after each step. UIZoomImage works without
 * smoothing and reacts to scroll events alone.
 */
#include "ui/minimap/map_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_data.h"
#include "ui/minimap/ui_minimap.h"

namespace ui {

namespace {

// Critically damped approach to a target, without a speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite. For current 1, target 2, velocity 0, smoothTime
    // 0.2 and dt 0.02, omega is 10, decay about 0.819 and temp -0.2, so the result is about 1.017
    // and the velocity about 1.64.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // With dt 0 the scale stays where it was, and the test avoids a division by zero.
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

void MapZoom::Start() {
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        // The content has to be known before SetDefaultZoom, which scales it.
        contentRectTransform = scroll->content.get();
        scroll->SetEnabled(true);
    }
    SetDefaultZoom();
}

void MapZoom::SetDefaultZoom() {
    // The default is the closest view, maxZoom, not scale 1.
    if (engine::RectTransform* content = contentRectTransform.get())
        content->transform().SetLocalScale({maxZoom, maxZoom, 1});
    if (UIMinimap* map = minimap.get())
        map->ToggleFocusOnPlayer();
}

bool MapZoom::AtDefaultZoom() const {
    const engine::RectTransform* content = contentRectTransform.get();
    // The comparison is exact, so a scale slightly below maxZoom already counts as zoomed. Without
    // content the zoom reports its default.
    return !content || content->transform().localScale().x == maxZoom;
}

float MapZoom::TargetScale(float change) const {
    const engine::RectTransform* content = contentRectTransform.get();
    const float current = content ? content->transform().localScale().x : minZoom;
    // At scale 3 and speed 2.5, a wheel change of 0.1 asks for 3.25, while a pinch change of 4
    // asks for 13 and is held at maxZoom 5.
    return engine::Mathf::Clamp(current + change * zoomSpeed, minZoom, maxZoom);
}

void MapZoom::Update() {
    engine::RectTransform* content = contentRectTransform.get();
    if (!content)
        return;
    float change = 0;
    if (engine::Input::touchCount() == 2) {
        const engine::Touch a = engine::Input::GetTouch(0);
        const engine::Touch b = engine::Input::GetTouch(1);
        const bool moved =
            a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved;
        // Two resting fingers skip the whole step, leaving scale, velocity and scroll flags as
        // they are.
        if (!moved)
            return;
        isPinching = true;
        zoomSpeed = 2.5f;
        // Subtracting each finger's movement gives last frame's distance: 100 before and 104 now
        // is a change of 4.
        const float before =
            engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        change = engine::Vector2::Distance(a.position, b.position) - before;
    } else {
        isPinching = false;
        change = engine::Input::GetAxis("Mouse ScrollWheel");
    }
    const float target = TargetScale(change);
    const engine::Vector3 scale = content->transform().localScale();
    const float dt = engine::Time::deltaTime();
    float vx = zoomVelocity.x, vy = zoomVelocity.y;
    const float x = SmoothDamp(scale.x, target, vx, smoothTime, dt);
    const float y = SmoothDamp(scale.y, target, vy, smoothTime, dt);
    zoomVelocity = {vx, vy, 0};
    content->transform().SetLocalScale({x, y, 1});
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        // Panning is off during a pinch, so two fingers do not drag the content while scaling it.
        scroll->horizontal = !isPinching;
        scroll->vertical = !isPinching;
    }
}

void UIZoomImage::Awake() {
    // Taken before Start changes the scale, because OnScroll derives both limits from it.
    initialScale = transform().localScale();
}

void UIZoomImage::Start() {
    transform().SetLocalScale({10, 10, 10});
}

bool UIZoomImage::HandlesEvent(engine::EventTriggerType type) const {
    return type == engine::EventTriggerType::Scroll;
}

void UIZoomImage::OnScroll(engine::PointerEventData& e) {
    const float step = e.scrollDelta.y * zoomSpeed;
    engine::Vector3 s = transform().localScale() + engine::Vector3{step, step, step};
    // Each axis has its own range: a first scale of 1 with maxZoom 10 allows 1 to 10.
    s.x = engine::Mathf::Clamp(s.x, initialScale.x, initialScale.x * maxZoom);
    s.y = engine::Mathf::Clamp(s.y, initialScale.y, initialScale.y * maxZoom);
    s.z = engine::Mathf::Clamp(s.z, initialScale.z, initialScale.z * maxZoom);
    transform().SetLocalScale(s);
}

}  // namespace ui
