/*
 * Moves a panel between its resting place and a point off the screen, with two buttons that swap
 * visibility. Each slide is a task that sets isAnimating, computes the target and starts a tween;
 * the tween's completion clears the flag, which the button handlers test before starting another
 * slide. The subclasses differ in what they do once the panel is out or its canvas is closed.
 */
#include "ui/widgets/slide_animation.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace ui {

void SlidePanel::ShowButtons(bool showVisible) {
    if (showButton)
        showButton->SetActive(showVisible);
    if (hideButton)
        hideButton->SetActive(!showVisible);
}

// The first flag set wins, in the order down, up, right, left, and the other axis keeps its
// resting value. On a 1920 by 1080 screen slideDown gives y = 1080, so the panel comes in from
// above. With no flag set the target is the resting place itself.
void SlidePanel::ComputeTarget() {
    targetPosition = originalPosition;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (slideDown)
        targetPosition.y = height;
    else if (slideUp)
        targetPosition.y = -height;
    else if (slideRight)
        targetPosition.x = -width;
    else if (slideLeft)
        targetPosition.x = width;
}

void SlidePanel::SlideIn() {
    StartTask(SlideInTask());
}

void SlidePanel::SlideOut() {
    StartTask(SlideOutTask());
}

engine::Task SlidePanel::SlideInTask() {
    isAnimating = true;
    // After a slide out the resting place is the one it left, not where it waits now.
    if (!slidOut_)
        originalPosition = transform().position();
    slidOut_ = false;
    ComputeTarget();
    transform().SetPosition(targetPosition);
    engine::Tween::Move(gameObject(), originalPosition, SlideSpeed)
        .SetEase(engine::Ease::InOutCubic)
        .SetOnComplete([this] { isAnimating = false; });
    co_await engine::WaitForSeconds(SlideSpeed);
}

engine::Task SlidePanel::SlideOutTask() {
    isAnimating = true;
    originalPosition = transform().position();
    ComputeTarget();
    engine::Tween::Move(gameObject(), targetPosition, SlideSpeed)
        .SetEase(engine::Ease::InOutCubic)
        .SetOnComplete([this] {
            isAnimating = false;
            // Set before the hook runs, because SlideAnimation's override clears it again.
            slidOut_ = true;
            OnSlidOut();
        });
    co_await engine::WaitForSeconds(SlideSpeed);
}

void SlidePanel::DisableOtherBtns() {
    if (isAnimating)
        return;
    ShowButtons(true);
    SlideOut();
}

void SlidePanel::Update() {
    const engine::Canvas* canvas =
        showButton ? showButton->GetComponentInParent<engine::Canvas>() : nullptr;
    // A missing show button or canvas counts as nothing to close.
    if (!canvas || canvas->enabled())
        return;
    ShowButtons(true);
    OnCanvasClosed();
}

void SlidePanel::ShowPanel() {
    if (isAnimating)
        return;
    ShowButtons(false);
    SlideIn();
}

void SlideAnimation::OnEnable() {
    ShowPanel();
}

void SlideAnimation::OnSlidOut() {
    slidOut_ = false;
    // Back at rest before going inactive: with slidOut_ cleared, the next slide in reads its
    // resting place from the transform.
    transform().SetPosition(originalPosition);
    gameObject().SetActive(false);
}

void SlideAnimation::OnCanvasClosed() {
    gameObject().SetActive(false);
}

void SlideAnimationCanvas::EnableOtherBtns() {
    if (isAnimating)
        return;
    engine::Log::Info("Enabling other buttons...");
    ShowPanel();
}

}  // namespace ui
