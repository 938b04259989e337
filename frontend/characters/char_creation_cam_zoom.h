#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace frontend {

// The creation panel's face close-up: the camera moves between its start and the face.
class CharCreationCamZoom : public engine::Component {
public:
    static inline engine::Ref<CharCreationCamZoom> instance;

    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::Transform> faceZoomMalePos;
    engine::Ref<engine::Transform> faceZoomFemalePos;
    engine::Vector3 faceZoomMale{-1.66f, 4.65f, 13.95f};
    engine::Vector3 faceZoomFemale{-1.66f, 4.5f, 14.0f};
    engine::Vector3 initialPosition{};
    bool onMale = true;
    bool onFemale = false;
    engine::Ref<engine::GameObject> defaultZoomBtn;
    engine::Ref<engine::GameObject> faceZoomBtn;
    float transitionDuration = 1.0f;
    bool isZoomedOnFace = false;

    void Awake() override;
    void Start() override;
    void ZoomOnFace();
    void DefaultZoom();
    engine::Task MoveCamera(engine::Vector3 target);

private:
    void Move(engine::Vector3 target);
    void ShowButtons(bool onFace);
    engine::TaskHandle move_;
};

}  // namespace frontend
