/*
 * Runs timed changes of values on live objects. A factory packs a capture function, which reads
 * the start value, and an apply function, which writes the eased one, and adds both to the current
 * run's TweenRunner. The caller gets back a handle that holds just an id and looks the tween up
 * again on each call. Poll advances the tweens and erases the ended ones in a single sweep at its
 * end. Cancelling only sets a flag, so positions in the list hold still while Poll walks it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// Looked up on each call instead of being kept, so a handle or factory works with the runner of
// whichever runtime is current.
TweenRunner& Runner() {
    return Runtime::Current().GetService<TweenRunner>();
}

// No clamp: an ease value of 1.1 lands 10% past `b`, so curves that overshoot keep their shape.
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// A tween of one value read and written through a getter and a setter on a live object.
template <typename T, typename Get, typename Set, typename Lerp>
TweenHandle Track(GameObject& go, float seconds, T to, Get get, Set set, Lerp lerp) {
    // Shared because two separate closures need it: capture fills it when the tween starts and
    // apply reads it on each step. A delayed tween therefore starts from the value the object has
    // when the delay ends, not from the value at creation.
    auto from = std::make_shared<T>();
    return Runner().Add(
        go, seconds, [from, get] { *from = get(); },
        [from, to, set, lerp](float e) { set(lerp(*from, to, e)); });
}

}  // namespace

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // Find gives null once the tween has been erased; the setting is then dropped and the call
    // chain goes on.
    if (auto* s = Runner().Find(id_))
        s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A negative delay counts as zero. Advance tests the delay before anything else, so setting
    // one on a tween already under way pauses it for that long.
    if (auto* s = Runner().Find(id_))
        s->delayLeft = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto* s = Runner().Find(id_)) {
        // Zero becomes one play and any negative count becomes -1, which Advance takes as endless:
        // 0 gives 1, 3 stays 3, -5 gives -1.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> action) {
    if (auto* s = Runner().Find(id_))
        s->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetUseRealTime(bool value) {
    if (auto* s = Runner().Find(id_))
        s->useRealTime = value;
    return *this;
}

bool TweenHandle::isRunning() const {
    // An ended tween can still be in the list until Poll sweeps it, so finding it is not enough
    // and the flag is tested too.
    auto* s = Runner().Find(id_);
    return s && !s->done;
}

void TweenHandle::Cancel() {
    // Marks the tween and leaves the erasing to Poll, since this may be called from a callback
    // while Poll is indexing the list.
    if (auto* s = Runner().Find(id_))
        s->done = true;
}

// ---------------------------------------------------------------- factories

TweenHandle Tween::Scale(GameObject& go, Vector3 to, float seconds) {
    // The closures hold a Ref and use it untested: Advance checks that the target is still there
    // before it calls either of them.
    Ref<GameObject> r(go);
    return Track(
        go, seconds, to, [r] { return r->transform().localScale(); },
        [r](Vector3 v) { r->transform().SetLocalScale(v); }, LerpUnclamped);
}

TweenHandle Tween::Move(GameObject& go, Vector3 to, float seconds) {
    Ref<GameObject> r(go);
    return Track(
        go, seconds, to, [r] { return r->transform().position(); },
        [r](Vector3 v) { r->transform().SetPosition(v); }, LerpUnclamped);
}

TweenHandle Tween::MoveLocal(GameObject& go, Vector3 to, float seconds) {
    Ref<GameObject> r(go);
    return Track(
        go, seconds, to, [r] { return r->transform().localPosition(); },
        [r](Vector3 v) { r->transform().SetLocalPosition(v); }, LerpUnclamped);
}

namespace {
// Axis 0 is x and any other value is y.
TweenHandle MoveLocalAxis(GameObject& go, int axis, float to, float seconds) {
    Ref<GameObject> r(go);
    return Track(
        go, seconds, to,
        [r, axis] {
            auto p = r->transform().localPosition();
            return axis == 0 ? p.x : p.y;
        },
        [r, axis](float v) {
            // Reads the position afresh and changes one coordinate, so an x tween and a y tween
            // can run on the same object without undoing each other.
            auto p = r->transform().localPosition();
            (axis == 0 ? p.x : p.y) = v;
            r->transform().SetLocalPosition(p);
        },
        Mathf::LerpUnclamped);
}
}  // namespace

TweenHandle Tween::MoveLocalX(GameObject& go, float to, float seconds) {
    return MoveLocalAxis(go, 0, to, seconds);
}

TweenHandle Tween::MoveLocalY(GameObject& go, float to, float seconds) {
    return MoveLocalAxis(go, 1, to, seconds);
}

TweenHandle Tween::RotateAround(GameObject& go, Vector3 axis, float degrees, float seconds) {
    Ref<GameObject> r(go);
    auto from = std::make_shared<Quaternion>();
    return Runner().Add(
        go, seconds, [r, from] { *from = r->transform().localRotation(); },
        [r, from, axis, degrees](float e) {
            // Built from the start rotation each time, so rounding does not pile up over frames.
            // The angle is scaled rather than two rotations blended, so turns beyond 180 degrees
            // go the full way: 360 degrees at e = 0.5 is half a turn, and at 1 it is back at the
            // start.
            r->transform().SetLocalRotation(*from * Quaternion::AngleAxis(degrees * e, axis));
        });
}

TweenHandle Tween::Rotate(GameObject& go, Vector3 toEuler, float seconds) {
    Ref<GameObject> r(go);
    auto from = std::make_shared<Vector3>();
    return Runner().Add(
        go, seconds, [r, from] { *from = r->transform().localEulerAngles(); },
        [r, from, toEuler](float e) {
            Vector3 f = *from;
            // DeltaAngle is the signed shorter difference: from 350 to 10 it is +20, so halfway
            // gives 360, which is the same angle as 0, instead of swinging back through 180.
            Vector3 v{f.x + Mathf::DeltaAngle(f.x, toEuler.x) * e,
                      f.y + Mathf::DeltaAngle(f.y, toEuler.y) * e,
                      f.z + Mathf::DeltaAngle(f.z, toEuler.z) * e};
            r->transform().SetLocalEulerAngles(v);
        });
}

TweenHandle Tween::Alpha(CanvasGroup& group, float to, float seconds) {
    Ref<CanvasGroup> g(group);
    return Track(
        group.gameObject(), seconds, to, [g] { return g->alpha; }, [g](float v) { g->alpha = v; },
        Mathf::LerpUnclamped);
}

TweenHandle Tween::Alpha(Graphic& graphic, float to, float seconds) {
    Ref<Graphic> g(graphic);
    return Track(
        graphic.gameObject(), seconds, to, [g] { return g->color.a; },
        [g](float v) { g->color.a = v; }, Mathf::LerpUnclamped);
}

TweenHandle Tween::ColorTo(Graphic& graphic, Color to, float seconds) {
    Ref<Graphic> g(graphic);
    // Alpha is blended along with the three colour channels, and nothing is clamped.
    auto lerp = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t};
    };
    return Track(
        graphic.gameObject(), seconds, to, [g] { return g->color; }, [g](Color c) { g->color = c; },
        lerp);
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float seconds,
                         std::function<void(float)> onUpdate) {
    // Both ends are given, so there is no start value to capture.
    return Runner().Add(
        owner, seconds, [] {},
        [from, to, onUpdate = std::move(onUpdate)](float e) {
            onUpdate(Mathf::LerpUnclamped(from, to, e));
        });
}

void Tween::Cancel(GameObject& go) {
    Runner().Cancel(go);
}

void Tween::CancelAll() {
    Runner().CancelAll();
}

bool Tween::IsTweening(GameObject& go) {
    return Runner().IsTweening(go);
}

int Tween::runningCount() {
    return Runner().runningCount();
}

// ---------------------------------------------------------------- runner

TweenHandle TweenRunner::Add(GameObject& target, float seconds, std::function<void()> capture,
                             std::function<void(float)> apply) {
    // Ids start at 1, so a default handle with id 0 matches no tween. Nothing is applied here: the
    // first write comes from a later Advance, which leaves the caller time to chain settings onto
    // the handle.
    State s;
    s.id = ++lastId_;
    s.target = &target;
    s.capture = std::move(capture);
    s.apply = std::move(apply);
    s.duration = std::max(0.0f, seconds);
    tweens_.push_back(std::move(s));
    return TweenHandle(lastId_);
}

// The result points into the vector, so it holds only until the next add or erase. Cancelled
// tweens are still found until Poll removes them.
TweenRunner::State* TweenRunner::Find(int id) {
    // Ids grow in the order tweens are added, and removal keeps the order.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const State& s, int v) { return s.id < v; });
    return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

void TweenRunner::Cancel(GameObject& go) {
    for (auto& s : tweens_) {
        if (s.target.get() == &go)
            s.done = true;
    }
}

void TweenRunner::CancelAll() {
    for (auto& s : tweens_)
        s.done = true;
}

bool TweenRunner::IsTweening(const GameObject& go) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const State& s) { return !s.done && s.target.get() == &go; });
}

// Tweens still waiting out their delay count as running.
int TweenRunner::runningCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const State& s) { return !s.done && s.target; }));
}

// Moves one tween on by `dt` seconds and returns true while it has more to play. Poll flags it as
// done on false.
bool TweenRunner::Advance(std::size_t i, float dt) {
    {
        State& s = tweens_[i];
        if (s.done || !s.target)
            return false;
        // Time beyond the delay goes to the tween itself: with 0.1 s left and a 0.25 s frame,
        // delayLeft becomes -0.15 and the tween advances 0.15 s in this same frame.
        if (s.delayLeft > 0) {
            s.delayLeft -= dt;
            if (s.delayLeft > 0)
                return true;
            dt = -s.delayLeft;
            s.delayLeft = 0;
        }
        // The start value is read once, after the delay and not again per loop, so each restarted
        // play begins from the same value.
        if (!s.started) {
            s.started = true;
            s.capture();
        }
        s.elapsed += dt;
        // One long frame may finish several plays. With a duration of 1, endless loops and elapsed
        // at 2.5, the end is applied twice and then progress 0.5, and the frame ends there.
        for (;;) {
            // A tween without length goes straight to its end, which also avoids dividing by zero.
            float progress = s.duration > 0 ? std::min(1.0f, s.elapsed / s.duration) : 1.0f;
            // A backward play mirrors the progress before easing, so it retraces the forward
            // curve: at a quarter of the way back it evaluates 0.75.
            s.apply(Evaluate(s.ease, s.forward ? progress : 1 - progress));
            if (s.duration > 0 && s.elapsed < s.duration)
                return true;
            ++s.played;
            if (s.loops >= 0 && s.played >= s.loops)
                break;
            // Carries the surplus into the next play, so loops do not drift from the clock.
            s.elapsed = s.duration > 0 ? s.elapsed - s.duration : 0;
            if (s.loopType == LoopType::PingPong)
                s.forward = !s.forward;
            // A tween without length loops once per frame.
            if (s.duration <= 0)
                return true;
        }
        // Set ahead of the completion action, so code in the action already sees this tween as
        // ended.
        s.done = true;
    }
    // The action may add or cancel tweens: `s` is not used past here.
    if (auto action = std::move(tweens_[i].onComplete))
        action();
    return false;
}

void TweenRunner::Poll() {
    float game = Time::deltaTime();
    float real = Time::unscaledDeltaTime();
    // Fixed before the loop: tweens added by callbacks go to the back and wait for the next Poll.
    // Indexes are used because such an add may move the vector's storage.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An exception ends the tween that raised it; the others still advance.
        try {
            if (!Advance(i, tweens_[i].useRealTime ? real : game))
                tweens_[i].done = true;
        } catch (const std::exception& e) {
            Log::Error("Tween failed: {}", e.what());
            tweens_[i].done = true;
        }
    }
    // Also drops tweens whose target is gone. The order of the rest is kept, which the binary
    // search in Find depends on.
    std::erase_if(tweens_, [](const State& s) { return s.done || !s.target; });
}

}  // namespace engine
