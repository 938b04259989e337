#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "ui/widgets/bounce_in_ui.h"
#include "ui/widgets/bounce_out_ui.h"
#include "ui/widgets/float_effect.h"
#include "ui/widgets/spin_ui.h"

namespace ui {

namespace {

constexpr const char* kAnimation = "Animation";

// Shared start of the pop, float and spin behaviours: a fresh delayed start on each enable.
template <class T>
void StartAfterDelay(T& self, float delay, void (T::*animation)()) {
    self.CancelInvoke();
    self.Invoke(kAnimation, delay, [&self, animation] { (self.*animation)(); });
}

}  // namespace

void BounceInUI::OnEnable() {
    StartAfterDelay(*this, Delay, &BounceInUI::Animation);
}

void BounceInUI::OnDisable() {
    engine::Tween::CancelAll();
    CancelInvoke();
}

void BounceInUI::Animation() {
    engine::Tween::Cancel(gameObject());
    transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(gameObject(), {1, 1, 1}, Speed).SetEase(engine::Ease::InOutElastic);
}

void BounceOutUi::OnEnable() {
    StartAfterDelay(*this, Delay, &BounceOutUi::Animation);
}

void BounceOutUi::OnDisable() {
    engine::Tween::CancelAll();
    CancelInvoke();
}

void BounceOutUi::Animation() {
    engine::Tween::CancelAll();
    transform().SetLocalScale({1, 1, 1});
    engine::Tween::Scale(gameObject(), {0, 0, 0}, Speed).SetOnComplete([this] {
        if (DestroyOnEnd)
            engine::Object::Destroy(gameObject());
        if (DisableOnEnd)
            gameObject().SetActive(false);
    });
}

void FloatEffect::OnEnable() {
    StartAfterDelay(*this, Delay, &FloatEffect::Animation);
}

void FloatEffect::OnDisable() {
    engine::Tween::Cancel(gameObject());
    CancelInvoke();
}

void FloatEffect::Animation() {
    engine::Tween::Cancel(gameObject());
    const float y = transform().localPosition().y;
    float target = y - MaxDistance;
    float duration = MaxSpeed;
    if (random) {
        target = engine::Random::Range(y - MinDistance, y - MaxDistance);
        duration = engine::Random::Range(MinSpeed, MaxSpeed);
    }
    engine::Tween::MoveLocalY(gameObject(), target, duration)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoopPingPong();
}

void SpinUI::OnEnable() {
    StartAfterDelay(*this, Delay, &SpinUI::Animation);
}

void SpinUI::OnDisable() {
    engine::Tween::Cancel(gameObject());
    CancelInvoke();
}

void SpinUI::Animation() {
    engine::Tween::Cancel(gameObject());
    transform().SetLocalEulerAngles({0, 0, 0});
    engine::Tween::RotateAround(gameObject(), {0, 0, 1}, -360, Speed).SetRepeat(rotations);
}

}  // namespace ui
