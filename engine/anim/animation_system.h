#pragma once

#include "engine/anim/animator.h"
#include "engine/core/live_list.h"
#include "engine/core/runtime.h"

namespace engine {

// Steps the enabled animators of the run once per frame, after Update, with game time.
class AnimationSystem final : public Service {
public:
    static AnimationSystem& Current() { return Runtime::Current().GetService<AnimationSystem>(); }

    void Poll() override;
    void Add(Animator& a) { animators_.Add(a, a.registry_); }
    void Remove(Animator& a) { animators_.Remove(a.registry_); }
    std::vector<Animator*> animators() const { return animators_.Items(); }

private:
    LiveList<Animator> animators_;
};

}  // namespace engine
