/*
 * Holds small UI behaviours that work independently and share no state. Those that need another
 * component look it up when they wake or start, keep it in a Ref and test that before use, so a
 * lost target leaves them idle.
 */
#include "ui/widgets/widget_behaviours.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace ui {

void MaxWidthConstraint::Awake() {
    rect_ = &engine::RectTransform::Of(gameObject());
}

void MaxWidthConstraint::Update() {
    engine::RectTransform* rect = rect_.get();
    // With maxWidth 200 a width of 250 is cut to 200, while 150 is left alone.
    if (rect && rect->rect().width > maxWidth)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, maxWidth);
}

void ScrollController::Awake() {
    if (auto* scroll = GetComponent<engine::ScrollRect>())
        scroll->SetVerticalNormalizedPosition(1);
    else
        engine::Log::Warning("ScrollController on '{}' has no scroll view.", gameObject().name());
}

void WorldSpaceUiConstantSize::Awake() {
    camera_ = engine::Camera::main();
    canvas_ = GetComponent<engine::Canvas>();
}

void WorldSpaceUiConstantSize::Update() {
    // Looks again while there is no camera, such as when the main one appears later or is
    // replaced.
    if (!camera_)
        camera_ = engine::Camera::main();
    engine::Canvas* canvas = canvas_.get();
    engine::Camera* camera = camera_.get();
    if (!canvas || !camera)
        return;
    engine::Transform& own = canvas->transform();
    own.SetRotation(camera->transform().rotation());
    const float distance =
        engine::Vector3::Distance(own.position(), camera->transform().position());
    // Scale grows with distance to offset perspective, up to scaleValue. With the defaults,
    // distance 60 gives 0.02, and from 75 on it stays at 0.025.
    const float scale = std::min(distance / initialDistance, scaleValue);
    own.SetLocalScale({scale, scale, scale});
}

void LockSkillScroll::Start() {
    list_ = engine::Object::FindObjectOfType<engine::CircularScrollingList>();
}

void LockSkillScroll::LockScroll() {
    // The flag flips and the image follows it even when no list was found.
    locked = !locked;
    if (engine::CircularScrollingList* list = list_.get())
        list->isLocked = locked;
    if (auto* image = GetComponent<engine::Image>())
        image->color = locked ? engine::Color::black() : engine::Color::white();
}

void ButtonEmote::OnEmoteClick() {
    engine::Log::Info("CLICKED!");
}

}  // namespace ui
