/*
 * Runs each widget's tween after a delay and drops it when the widget is disabled. The shared
 * OnEnable schedules the virtual Animation, and OnDisable calls the virtual CancelTweens, so each
 * behaviour supplies its own motion and may widen the cancelling. Every Animation cancels earlier
 * tweens before starting its own.
 */
#include "ui/widgets/pop_animations.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace ui {

void DelayedAnimation::OnEnable() {
    // Clears a start still pending, so that one enable leads to one Animation.
    CancelInvoke();
    Invoke("Animation", Delay, [this] { Animation(); });
}

void DelayedAnimation::OnDisable() {
    CancelTweens();
    CancelInvoke();
}

void DelayedAnimation::CancelTweens() {
    engine::Tween::Cancel(gameObject());
}

void BounceInUI::CancelTweens() {
    engine::Tween::CancelAll();
}

void BounceInUI::Animation() {
    engine::Tween::Cancel(gameObject());
    // The tween grows from the scale the object has now, so it must be zeroed first.
    transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(gameObject(), {1, 1, 1}, Speed).SetEase(engine::Ease::InOutElastic);
}

void BounceOutUi::CancelTweens() {
    engine::Tween::CancelAll();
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

void FloatEffect::Animation() {
    engine::Tween::Cancel(gameObject());
    const float y = transform().localPosition().y;
    // With y at 10, MinDistance 2 and MaxDistance 5, the fixed target is 5 and a random one lies
    // between 8 and 5.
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

void SpinUI::Animation() {
    engine::Tween::Cancel(gameObject());
    transform().SetLocalEulerAngles({0, 0, 0});
    engine::Tween::RotateAround(gameObject(), {0, 0, 1}, -360, Speed).SetRepeat(rotations);
}

}  // namespace ui
