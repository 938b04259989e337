/*
 * Starts an endless spin when the component is enabled and cancels it when disabled.
 */
#include "frontend/startup/loading_rotate.h"

#include "engine/tween/tween.h"

namespace frontend {
namespace {
constexpr engine::Vector3 kBackAxis{0.0f, 0.0f, -1.0f};
constexpr int kEndless = -1;
}  // namespace

void LoadingRotate::OnEnable() {
    if (!mainObject)
        return;
    // Cancelling first keeps a repeated enable from stacking a second turn on the same object.
    engine::Tween::Cancel(*mainObject);
    engine::Tween::RotateAround(*mainObject, kBackAxis, 360.0f, static_cast<float>(loopTime))
        .SetLoops(kEndless, engine::LoopType::Restart)
        .SetUseRealTime();
}

void LoadingRotate::OnDisable() {
    if (mainObject)
        engine::Tween::Cancel(*mainObject);
}

}  // namespace frontend
