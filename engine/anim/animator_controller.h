#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/core/data_asset.h"

namespace engine {

// A clip as the state machine sees it: its length, whether it loops, and its events.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds, above 0
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
};

enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = 0;  // state index in the layer
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state of one second
    float speed = 1;
    int speedParameter = -1;  // float parameter multiplying the speed, or -1
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state machines of an animator, read from a JSON data file (see FromJson). Shared by
// every animator that plays it; never changed after loading.
class RuntimeAnimatorController : public DataAsset {
public:
    // Throws AnimatorControllerError naming the fault.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string_view text);
    // By resource path (e.g. "Animator/Brawler"): a registered asset, else the text under the
    // data folder's Resources, parsed once and kept. nullptr when missing; a bad file is
    // logged.
    static std::shared_ptr<RuntimeAnimatorController> Load(std::string_view path);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    // -1 when there is no parameter of that name.
    int ParameterIndex(std::string_view name) const;
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    friend class AnimatorControllerReader;

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
};

}  // namespace engine
