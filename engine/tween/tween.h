#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {

class CanvasGroup;
class Graphic;

enum class LoopType : std::int32_t { Restart = 0, PingPong = 1 };

// Settings of a running tween; reads as not running once it ended or was cancelled.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id_(id) {}

    TweenHandle& SetEase(Ease ease);
    // Seconds before it starts; the start value is read when it starts.
    TweenHandle& SetDelay(float seconds);
    // Plays `count` times in all (each way counts for ping-pong); a negative count plays
    // without end.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetLoopPingPong(int count = -1) { return SetLoops(count, LoopType::PingPong); }
    TweenHandle& SetRepeat(int count) { return SetLoops(count, LoopType::Restart); }
    // Runs once after the last play; not when cancelled or when its object is destroyed.
    TweenHandle& SetOnComplete(std::function<void()> action);
    // Real time instead of game time (runs while the time scale is 0).
    TweenHandle& SetUseRealTime(bool value = true);

    bool isRunning() const;
    void Cancel();
    int id() const { return id_; }

private:
    int id_ = 0;
};

// Tweens of object scale, position, local height, rotation, alpha and colour over a
// duration, advanced once per frame after Update.
class Tween {
public:
    static TweenHandle Scale(GameObject& go, Vector3 to, float seconds);
    static TweenHandle Move(GameObject& go, Vector3 to, float seconds);
    static TweenHandle MoveLocal(GameObject& go, Vector3 to, float seconds);
    static TweenHandle MoveLocalX(GameObject& go, float to, float seconds);
    static TweenHandle MoveLocalY(GameObject& go, float to, float seconds);
    // Turns the local rotation by `degrees` about a local axis.
    static TweenHandle RotateAround(GameObject& go, Vector3 axis, float degrees, float seconds);
    // Turns the local Euler angles to `toEuler`, each angle along the shorter way.
    static TweenHandle Rotate(GameObject& go, Vector3 toEuler, float seconds);
    static TweenHandle Alpha(CanvasGroup& group, float to, float seconds);
    static TweenHandle Alpha(Graphic& graphic, float to, float seconds);
    static TweenHandle ColorTo(Graphic& graphic, Color to, float seconds);
    // Any number from `from` to `to`, handed to `onUpdate`; ends with `owner`.
    static TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                             std::function<void(float)> onUpdate);

    static void Cancel(GameObject& go);
    static void CancelAll();
    static bool IsTweening(GameObject& go);
    static int runningCount();
};

// The tweens of one run.
class TweenRunner final : public Service {
public:
    void Poll() override;

    struct State {
        int id = 0;
        Ref<GameObject> target;
        std::function<void()> capture;     // reads the start value
        std::function<void(float)> apply;  // eased progress 0..1
        std::function<void()> onComplete;
        float duration = 0;
        float delayLeft = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        int loops = 1;
        int played = 0;
        LoopType loopType = LoopType::Restart;
        bool useRealTime = false;
        bool started = false;
        bool forward = true;
        bool done = false;
    };

    TweenHandle Add(GameObject& target, float seconds, std::function<void()> capture,
                    std::function<void(float)> apply);
    State* Find(int id);
    void Cancel(GameObject& go);
    void CancelAll();
    bool IsTweening(const GameObject& go) const;
    int runningCount() const;

private:
    // Advances one tween; false when it ended.
    bool Advance(std::size_t index, float dt);

    std::vector<State> tweens_;
    int lastId_ = 0;
};

}  // namespace engine
