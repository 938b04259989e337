/*
 * Uses the assigned canvas group, else the object's own, else a new one, and raises its alpha each
 * frame.
 */
#include "ui/widgets/ui_fade.h"

#include "engine/core/time.h"

namespace ui {

void UIFade::Start() {
    if (!canvasGroup)
        canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup)
        canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    StartTask(FadeIn());
}

engine::Task UIFade::FadeIn() {
    canvasGroup->alpha = 0;
    while (canvasGroup && canvasGroup->alpha < 1) {
        co_await engine::NextFrame{};
        // The group may vanish during the wait. With fadeDuration 2, a frame of 0.1 seconds adds
        // 0.05.
        if (canvasGroup)
            canvasGroup->alpha += engine::Time::deltaTime() / fadeDuration;
    }
}

}  // namespace ui
