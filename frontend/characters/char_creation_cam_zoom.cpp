#include "frontend/characters/char_creation_cam_zoom.h"

#include <algorithm>

#include "engine/core/time.h"

namespace frontend {

void CharCreationCamZoom::Awake() {
    instance = this;
    onMale = true;
    if (auto* marker = faceZoomMalePos.get())
        faceZoomMale = marker->position();
    if (auto* marker = faceZoomFemalePos.get())
        faceZoomFemale = marker->position();
}

void CharCreationCamZoom::Start() {
    if (auto* camera = cam.get())
        initialPosition = camera->position();
    isZoomedOnFace = false;
}

void CharCreationCamZoom::ZoomOnFace() {
    if (isZoomedOnFace)
        return;
    StopTask(move_);
    if (onMale)
        Move(faceZoomMale);
    else if (onFemale)
        Move(faceZoomFemale);
    isZoomedOnFace = true;
    ShowButtons(true);
}

void CharCreationCamZoom::DefaultZoom() {
    if (!isZoomedOnFace)
        return;
    StopTask(move_);
    Move(initialPosition);
    isZoomedOnFace = false;
    ShowButtons(false);
}

void CharCreationCamZoom::Move(engine::Vector3 target) {
    move_ = StartTask(MoveCamera(target));
}

void CharCreationCamZoom::ShowButtons(bool onFace) {
    if (auto* b = defaultZoomBtn.get())
        b->SetActive(onFace);
    if (auto* b = faceZoomBtn.get())
        b->SetActive(!onFace);
}

engine::Task CharCreationCamZoom::MoveCamera(engine::Vector3 target) {
    engine::Transform* camera = cam.get();
    if (!camera)
        co_return;
    const engine::Vector3 start = camera->position();
    float t = 0;
    while (t < transitionDuration) {
        if (!(camera = cam.get()))
            co_return;
        const float f = std::clamp(t / transitionDuration, 0.0f, 1.0f);
        camera->SetPosition(start + (target - start) * f);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if ((camera = cam.get()))
        camera->SetPosition(target);
}

}  // namespace frontend
