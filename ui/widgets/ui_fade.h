#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"

namespace ui {

// Fades its object's canvas group in from transparent when it starts.
class UIFade final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeDuration = 1;

    void Start() override;

private:
    engine::Task FadeIn();
};

}  // namespace ui
