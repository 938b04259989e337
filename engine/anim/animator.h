#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/data_asset.h"

namespace engine {

// The rig an animator drives; kept by name for the windowed backend.
class Avatar : public DataAsset {};

// Where a layer stands in its state machine.
struct AnimatorStateInfo {
    std::string layerName;
    std::string name;          // empty when the layer plays nothing
    float normalizedTime = 0;  // whole part: completed loops
    float length = 0;          // seconds of the state's clip
    float speed = 0;
    bool loop = false;
    // True for the state's own name or "<layer>.<state>".
    bool IsName(std::string_view fullOrShortName) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1;
};

// Plays a RuntimeAnimatorController on its object: parameters, one current state per layer,
// transitions and clip events. Stepped with game time after Update.
class Animator final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Parameters go back to their defaults and every layer to its default state.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }
    const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
    void SetAvatar(std::shared_ptr<Avatar> avatar) { avatar_ = std::move(avatar); }
    float speed() const { return speed_; }
    void SetSpeed(float speed);  // negative counts as 0

    // Parameters. An unknown name (or one of another type) is logged once per name; reads then
    // give the type's default.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;       // empty when out of range
    int GetLayerIndex(std::string_view name) const;  // -1 when missing
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1

    // An empty state info / no clip for a layer out of range or without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // Advances every layer by `deltaTime` seconds, takes at most one transition per layer and
    // then calls the events the clips passed. The animation system calls it each frame.
    void Step(float deltaTime);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        double time = 0;  // seconds into the state, scaled by its speed; kept exact for hours
        float weight = 1;
        bool fresh = true;  // not yet stepped since it was entered
    };
    struct PendingEvent {
        const AnimationEvent* event;
    };

    int Find(std::string_view name, AnimatorControllerParameterType type) const;
    void Warn(std::string_view name, std::string_view what) const;
    bool Holds(const AnimatorCondition& c) const;
    const AnimatorStateTransition* Choose(const AnimatorControllerLayer& layer,
                                          const LayerState& ls, double prevNorm, double norm) const;
    void Enter(LayerState& ls, const AnimatorStateTransition& t);
    void CollectEvents(const AnimatorState& state, double from, double to, bool fresh);
    void Dispatch();

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::shared_ptr<Avatar> avatar_;
    float speed_ = 1;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    std::vector<PendingEvent> pending_;
    mutable std::unordered_set<std::string> warned_;
    std::unordered_set<std::string> unheard_;  // event names nobody took, logged once
    int registry_ = -1;                        // index in the animation system
    friend class AnimationSystem;
};

}  // namespace engine
