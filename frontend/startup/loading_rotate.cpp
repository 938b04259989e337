#include "frontend/startup/loading_rotate.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace frontend {
namespace {
constexpr engine::Vector3 kBackAxis{0.0f, 0.0f, -1.0f};
}

void LoadingRotate::OnEnable() {
    // A new turn replaces whatever turn was running.
    turning_ = static_cast<bool>(mainObject);
    elapsed_ = 0;
    if (turning_)
        mainObject->transform().SetLocalRotation(engine::Quaternion::identity());
}

void LoadingRotate::Update() {
    if (!turning_ || !mainObject || loopTime <= 0)
        return;
    elapsed_ = std::fmod(elapsed_ + engine::Time::unscaledDeltaTime(), loopTime);
    float degrees = static_cast<float>(360.0 * elapsed_ / loopTime);
    mainObject->transform().SetLocalRotation(engine::Quaternion::AngleAxis(degrees, kBackAxis));
}

void LoadingRotate::OnDisable() {
    turning_ = false;
}

}  // namespace frontend
