#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace ui {

// What the pop, float and spin behaviours share: their animation starts `Delay` seconds after
// each enable, and disabling cancels their tweens with any pending start.
class DelayedAnimation : public engine::Component {
public:
    float Delay = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Animation() = 0;
    // The object's own tweens unless a behaviour cancels more.
    virtual void CancelTweens();
};

// Pops its object in from nothing with an elastic curve.
class BounceInUI final : public DelayedAnimation {
public:
    float Speed = 1;

protected:
    void Animation() override;
    void CancelTweens() override;
};

// Shrinks its object to nothing, then destroys or deactivates it as set.
class BounceOutUi final : public DelayedAnimation {
public:
    float Speed = 1;
    bool DisableOnEnd = false;
    bool DestroyOnEnd = false;

protected:
    void Animation() override;
    void CancelTweens() override;
};

// Bobs its object down and up without end.
class FloatEffect final : public DelayedAnimation {
public:
    float MinSpeed = 1;
    float MaxSpeed = 1;
    float MinDistance = 1;
    float MaxDistance = 1;
    bool random = false;

protected:
    void Animation() override;
};

// Turns its object clockwise `rotations` times.
class SpinUI final : public DelayedAnimation {
public:
    float Speed = 1;
    std::int32_t rotations = 0;

protected:
    void Animation() override;
};

}  // namespace ui
