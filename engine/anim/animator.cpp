/*
 * Runs a controller's state machines: each step moves the clock of every layer, gathers the clip
 * events passed, takes at most one transition per layer and finally hands the events to the
 * object's components. The controller holds the fixed description, while values_ and layers_ hold
 * the running state under the same indices, so the three have to change together. Triggers are set
 * by callers and used up when a transition that names them is taken. Events wait in pending_ until
 * all layers are done, because a receiver may call back into the animator.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

using Type = AnimatorControllerParameterType;

namespace {

// More loops than this in one step replay no further events (a tiny clip with a long frame).
constexpr int kMaxLoopsPerStep = 16;

const char* TypeName(Type t) {
    switch (t) {
        case Type::Float:
            return "Float";
        case Type::Int:
            return "Int";
        case Type::Bool:
            return "Bool";
        case Type::Trigger:
            return "Trigger";
    }
    return "";
}

// A state without a clip counts as one second long, so normalized time and exit times still work
// for it.
float LengthOf(const AnimatorState& s) {
    return s.clip ? s.clip->length : 1.0f;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view n) const {
    if (name.empty())
        return false;
    if (n == name)
        return true;
    // Compares "<layer>.<state>" without building a string. "Base.Run" has 8 characters, 4 + 1 + 3
    // for layer "Base" and state "Run". The size test comes first because it keeps the index and
    // both substr calls in range.
    return n.size() == layerName.size() + 1 + name.size() &&
           n.substr(0, layerName.size()) == layerName && n[layerName.size()] == '.' &&
           n.substr(layerName.size() + 1) == name;
}

void Animator::OnEnable() {
    AnimationSystem::Current().Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Current().Remove(*this);
}

void Animator::OnDestroy() {
    if (registry_ >= 0)
        AnimationSystem::Current().Remove(*this);
}

// Rebuilds the values and layer states in the order of the controller's lists, since the rest of
// the class uses one index for both. Forgetting the warned names lets a name that the new
// controller lacks be logged again. A null controller leaves no layers and no values.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    warned_.clear();
    if (!controller_)
        return;
    for (const auto& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller_->layers())
        layers_.push_back({l.defaultState, 0, l.defaultWeight, true});
}

void Animator::SetSpeed(float speed) {
    // NaN and both infinities stop the animator instead of reaching the layer clocks.
    speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
}

void Animator::Warn(std::string_view name, std::string_view what) const {
    // Only the name is the key: after "does not exist" has been logged for it, a wrong type under
    // that name stays silent until the controller is replaced.
    if (warned_.emplace(name).second)
        Log::Warning("Animator on \"{}\": parameter \"{}\" {}", gameObject().name(), name, what);
}

// Turns a name into an index for values_, or -1. The type check matters because Value keeps a
// separate field per kind of number, and Bool and Trigger share the field b. Without a controller
// it fails with no warning.
int Animator::Find(std::string_view name, Type type) const {
    if (!controller_)
        return -1;
    int i = controller_->ParameterIndex(name);
    if (i < 0) {
        Warn(name, "does not exist.");
        return -1;
    }
    if (controller_->parameters()[static_cast<std::size_t>(i)].type != type) {
        Warn(name, std::string("is not a ") + TypeName(type) + ".");
        return -1;
    }
    return i;
}

// The trigger stays set over any number of steps until Enter() uses it up or ResetTrigger() clears
// it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Find(name, Type::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Find(name, Type::Trigger); i >= 0)
        values_[static_cast<std::size_t>(i)].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Find(name, Type::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Find(name, Type::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Find(name, Type::Float); i >= 0)
        values_[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Find(name, Type::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Find(name, Type::Int); i >= 0)
        values_[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Find(name, Type::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    // layerCount() is 0 without a controller, so this range check also guards the use of
    // controller_ below.
    if (layer < 0 || layer >= layerCount())
        return {};
    return controller_->layers()[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (controller_->layers()[static_cast<std::size_t>(i)].name == name)
            return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return 0;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN would pass through the clamp, so such a weight is dropped and the old one stays. Step()
    // does not read the weight: a layer at 0 still runs its transitions and events.
    if (layer < 0 || layer >= layerCount() || !std::isfinite(weight))
        return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount())
        return info;
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    const auto& ls = layers_[static_cast<std::size_t>(layer)];
    const auto& s = l.states[static_cast<std::size_t>(ls.state)];
    info.layerName = l.name;
    info.name = s.name;
    info.length = LengthOf(s);
    // The clock is neither wrapped nor held at the end, even for a clip that doesn't loop: 3
    // seconds into a 2 second clip gives 1.5.
    info.normalizedTime = static_cast<float>(ls.time / info.length);
    // The state's own factor, without the animator's speed or the speed parameter.
    info.speed = s.speed;
    info.loop = s.clip && s.clip->loop;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    const auto& l = controller_->layers()[static_cast<std::size_t>(layer)];
    const auto& s =
        l.states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)];
    if (!s.clip)
        return {};
    // The weight is a constant 1, as a layer plays one state at a time; the layer's weight is not
    // mixed in.
    return {{s.clip, 1.0f}};
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    bool isInt = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Int;
    float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            return number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != c.threshold;
    }
    return false;
}

// Picks the first transition that may fire: the any-state ones in list order, then those of the
// current state. Both norms are in clip lengths, before and after this step. Nothing is changed
// here, so triggers remain set until Enter().
const AnimatorStateTransition* Animator::Choose(const AnimatorControllerLayer& layer,
                                                const LayerState& ls, double prevNorm,
                                                double norm) const {
    auto conditionsHold = [this](const AnimatorStateTransition& t) {
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [this](const AnimatorCondition& c) { return Holds(c); });
    };
    for (const auto& t : layer.anyStateTransitions) {
        // Without the destination test, a Bool that stays true would restart the same state on
        // every step.
        if ((t.canTransitionToSelf || t.destination != ls.state) && conditionsHold(t))
            return &t;
    }
    const auto& state = layer.states[static_cast<std::size_t>(ls.state)];
    bool loops = state.clip && state.clip->loop;
    for (const auto& t : state.transitions) {
        if (t.hasExitTime) {
            bool reached;
            // The loop test below needs a whole number to be crossed. With exit time 0.75, a step
            // from 1.7 to 1.8 goes from floor(0.95) = 0 to floor(1.05) = 1 and fires; 1.8 to 1.9
            // stays at 1 and does not. A fresh state takes the plain comparison, as an exit time
            // of 0 crosses nothing on the first step.
            if (t.exitTime >= 1 || !loops || ls.fresh)
                reached = norm >= t.exitTime;
            else  // below one on a looping clip: checked once on every loop
                reached = std::floor(norm - t.exitTime) > std::floor(prevNorm - t.exitTime);
            if (!reached)
                continue;
        }
        // Conditions are tested only once the exit time is met. On a looping clip with an exit
        // time below one, a condition that fails at that moment has to wait for the next loop.
        if (conditionsHold(t))
            return &t;
    }
    return nullptr;
}

// Clears just the triggers this transition names. Step() handles layers in order, so a trigger
// used by layer 0 is already gone when layer 1 chooses. Time past the exit point is not carried
// over: the new state begins at 0.
void Animator::Enter(LayerState& ls, const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    }
    ls.state = t.destination;
    ls.time = 0;
    ls.fresh = true;
}

void Animator::CollectEvents(const AnimatorState& state, double from, double to, bool fresh) {
    if (!state.clip || state.clip->events.empty())
        return;
    const AnimationClip& clip = *state.clip;
    auto passed = [fresh, from, to](double t) {
        // The window excludes its start and includes its end, so an event exactly on a step's
        // border is called once. A fresh state includes the start too, or events at time 0 would
        // be lost.
        return (t > from || (fresh && t >= from)) && t <= to;
    };
    if (!clip.loop) {
        for (const auto& e : clip.events) {
            if (passed(e.time))
                pending_.push_back({&e});
        }
        return;
    }
    double firstLoop = std::floor(from / clip.length);
    // For a looping 1 second clip with an event at 0.25, a step from 0.9 to 2.3 covers loops 0 to
    // 2 and queues the event twice, for 1.25 and 2.25. The cap limits only the events; the layer's
    // clock has already moved the full distance.
    double lastLoop = std::min(std::floor(to / clip.length), firstLoop + kMaxLoopsPerStep);
    for (double k = firstLoop; k <= lastLoop; k += 1) {
        for (const auto& e : clip.events) {
            if (passed(e.time + k * clip.length))
                pending_.push_back({&e});
        }
    }
}

void Animator::Step(float deltaTime) {
    // Written as a negation so that NaN is refused along with negative times.
    if (!controller_ || !(deltaTime >= 0))
        return;
    const auto& layers = controller_->layers();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& ls = layers_[i];
        const auto& layer = layers[i];
        const auto& state = layer.states[static_cast<std::size_t>(ls.state)];
        float speed = speed_ * state.speed;
        if (state.speedParameter >= 0)
            speed *= std::max(0.0f, values_[static_cast<std::size_t>(state.speedParameter)].f);
        // SetFloat() takes infinity as well; letting it through would leave the layer's clock
        // infinite for good.
        if (!std::isfinite(speed))
            speed = 0;
        double from = ls.time;
        ls.time += static_cast<double>(deltaTime) * speed;
        double length = LengthOf(state);
        // Events come before the choice, so a state that is left in this step still calls those it
        // passed. The fresh flag is read by both calls, cleared after them and set again by
        // Enter().
        CollectEvents(state, from, ls.time, ls.fresh);
        const AnimatorStateTransition* t = Choose(layer, ls, from / length, ls.time / length);
        ls.fresh = false;
        if (t)
            Enter(ls, *t);
    }
    // Kept out of the loop above: a receiver may replace the controller, which empties layers_.
    Dispatch();
}

void Animator::Dispatch() {
    if (pending_.empty())
        return;
    // Receivers may change the controller or destroy this object: keep what is read.
    auto keep = controller_;
    std::vector<PendingEvent> events;
    // Taking the list away first gives a Step() called by a receiver an empty pending_ of its own.
    events.swap(pending_);
    auto self = lifeFlag();
    for (const auto& p : events) {
        // The flag outlives the animator and is read first, as the other two checks touch the
        // object itself.
        if (!self->alive || isPendingDestroy() || gameObject().isPendingDestroy())
            break;
        // Copied afresh for each event, since a receiver may add or remove components while it
        // runs. The life flags tell which of the copied pointers can still be called.
        std::vector<std::pair<AnimationEventReceiver*, std::shared_ptr<LifeFlag>>> receivers;
        for (const auto& c : gameObject().components()) {
            if (c->isPendingDestroy() || !c->isAlive())
                continue;
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()))
                receivers.emplace_back(r, c->lifeFlag());
        }
        bool heard = false;
        for (auto& [r, life] : receivers) {
            if (!life->alive)
                continue;
            try {
                // The call stands left of the || so that later receivers still get an event that
                // an earlier one took.
                heard = r->OnAnimationEvent(*p.event) || heard;
            } catch (const std::exception& e) {
                // A receiver that failed did know the event, so the warning about a missing
                // receiver would be misleading.
                heard = true;
                Log::Error("Animation event \"{}\" on \"{}\": {}", p.event->functionName,
                           gameObject().name(), e.what());
            }
        }
        if (!heard && self->alive && unheard_.insert(p.event->functionName).second) {
            Log::Warning("Animation event \"{}\" on \"{}\" has no receiver.", p.event->functionName,
                         gameObject().name());
        }
    }
    events.clear();
    if (pending_.empty())
        pending_.swap(events);  // keeps the buffer
}

}  // namespace engine
