#include "engine/anim/animation_system.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void AnimationSystem::Poll() {
    float dt = Time::deltaTime();
    animators_.ForEach([dt](Animator& a) {
        // One animator's fault never stops the others.
        try {
            a.Step(dt);
        } catch (const std::exception& e) {
            Log::Error("Animator on \"{}\": {}", a.name(), e.what());
        }
    });
}

}  // namespace engine
