/*
 * Tilts its object with the pointer, adding each frame's offset to the rotation recorded in Start,
 * so offsets never accumulate.
 */
#include "ui/widgets/parallax.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace ui {

void Parallax::Start() {
    StartRot = transform().eulerAngles();
}

void Parallax::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const engine::Vector3 vp = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0});
    // With modifier 10, a viewport point of (0.5, 0.5) adds 5 to x and takes 5 from y.
    transform().SetEulerAngles(
        {StartRot.x + vp.y * modifier, StartRot.y - vp.x * modifier, StartRot.z});
}

}  // namespace ui
