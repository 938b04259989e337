#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"

namespace ui {

// What the two sliding panels share: sliding on and off the screen with a show and a hide
// button, ignoring presses while a slide runs.
class SlidePanel : public engine::Component {
public:
    float SlideSpeed = 1;
    bool slideDown = true;
    bool slideUp = false;
    bool slideRight = false;
    bool slideLeft = false;
    engine::Ref<engine::GameObject> showButton;
    engine::Ref<engine::GameObject> hideButton;
    engine::Vector3 originalPosition;
    engine::Vector3 targetPosition;
    bool isAnimating = false;

    void Update() override;
    // Bound to the hide button.
    void DisableOtherBtns();

protected:
    void ShowButtons(bool showVisible);
    // Hides the show button and slides in, unless a slide runs.
    void ShowPanel();
    void SlideIn();
    void SlideOut();
    // Where the slide out ends; the panel waits there until its next slide in.
    virtual void OnSlidOut() {}
    virtual void OnCanvasClosed() {}
    // Whether the next slide in should come back to the place the last slide out left.
    bool slidOut_ = false;

private:
    void ComputeTarget();
    engine::Task SlideInTask();
    engine::Task SlideOutTask();
};

// A panel that slides in each time it is enabled and goes inactive after sliding out.
class SlideAnimation final : public SlidePanel {
public:
    void OnEnable() override;

protected:
    void OnSlidOut() override;
    void OnCanvasClosed() override;
};

// A panel that stays active: the show button slides it in, the hide button out.
class SlideAnimationCanvas final : public SlidePanel {
public:
    // Bound to the show button.
    void EnableOtherBtns();
};

}  // namespace ui
