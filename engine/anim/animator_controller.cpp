/*
 * Turns JSON text into a checked RuntimeAnimatorController and answers lookups on it. The reader
 * replaces names by list positions: conditions and speed parameters hold parameter indices,
 * transitions hold state indices. It therefore reads parameters before layers, and the state names
 * of a layer before its transitions. A broken rule throws AnimatorControllerError, which FromJson
 * passes on and Load logs and turns into null. The animator uses the stored indices without
 * checking them again, so a new kind of reference has to be checked here.
 */
#include "engine/anim/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

using Json = nlohmann::json;

// Builds a controller from its JSON form:
// {"name", "parameters": [{"name", "type": Float|Int|Bool|Trigger, "default"}],
//  "layers": [{"name", "weight", "defaultState",
//              "states": [{"name", "speed", "speedParameter",
//                          "clip": {"name", "length", "loop", "events": [{"time", "function",
//                                   "string", "float", "int"}]},
//                          "transitions": [{"to", "hasExitTime", "exitTime",
//                                           "conditions": [{"parameter", "mode", "threshold"}]}]}],
//              "anyStateTransitions": [... as transitions, plus "canTransitionToSelf"]}]}
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(RuntimeAnimatorController& c) : c_(c) {}

    // Parameters go first because conditions and speed parameters in the layers are looked up
    // among those already read. A missing "parameters" list is fine, but at least one layer is
    // required. After a throw the controller is left half filled and must not be used.
    void Read(const Json& root) {
        Expect(root.is_object(), "the controller is not an object");
        c_.name = Text(root, "name", "");
        for (const auto& p : Array(root, "parameters"))
            ReadParameter(p);
        for (const auto& l : Array(root, "layers"))
            ReadLayer(l);
        Expect(!c_.layers_.empty(), "the controller has no layer");
    }

private:
    // Throws on failure, so the lines after a call may rely on what it checked. The message is
    // built before the call even when the check passes, so its arguments must be valid in both
    // cases.
    static void Expect(bool ok, std::string_view what) {
        if (!ok)
            throw AnimatorControllerError(std::string(what));
    }

    static const Json& Array(const Json& obj, const char* key) {
        // Static because a reference to it is returned for a missing key. A key that is present
        // but null is not a list and throws.
        static const Json empty = Json::array();
        auto it = obj.find(key);
        if (it == obj.end())
            return empty;
        Expect(it->is_array(), fmt::format("\"{}\" is not a list", key));
        return *it;
    }

    // A fallback of nullopt makes the key required. A value of the wrong type throws even when
    // there is a fallback, and an empty text counts as present.
    static std::string Text(const Json& obj, const char* key, std::optional<std::string> fallback) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Expect(fallback.has_value(), fmt::format("\"{}\" is missing", key));
            return *fallback;
        }
        Expect(it->is_string(), fmt::format("\"{}\" is not a text", key));
        return it->get<std::string>();
    }

    static float Number(const Json& obj, const char* key, float fallback) {
        auto it = obj.find(key);
        if (it == obj.end())
            return fallback;
        Expect(it->is_number(), fmt::format("\"{}\" is not a number", key));
        double v = it->get<double>();
        // Checked as a double, before narrowing: 1e200 is finite there but too large for a float.
        // The limit of 1e30 lies well inside the float range.
        Expect(std::isfinite(v) && std::fabs(v) <= 1e30,
               fmt::format("\"{}\" is out of range", key));
        return static_cast<float>(v);
    }

    static bool Flag(const Json& obj, const char* key, bool fallback) {
        auto it = obj.find(key);
        if (it == obj.end())
            return fallback;
        // Strict: the numbers 0 and 1 are not taken as flags.
        Expect(it->is_boolean(), fmt::format("\"{}\" is not true or false", key));
        return it->get<bool>();
    }

    void ReadParameter(const Json& p) {
        Expect(p.is_object(), "a parameter is not an object");
        AnimatorControllerParameter param;
        param.name = Text(p, "name", std::nullopt);
        std::string type = Text(p, "type", std::nullopt);
        if (type == "Float") {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = Number(p, "default", 0);
        } else if (type == "Int") {
            param.type = AnimatorControllerParameterType::Int;
            float v = Number(p, "default", 0);
            // Accepts 3 and 3.0 but not 2.5. The bound keeps the cast below within the range of a
            // 32-bit int, which ends at 2147483647.
            Expect(v == std::floor(v) && std::fabs(v) < 2e9f, "an Int default is not whole");
            param.defaultInt = static_cast<int>(v);
        } else if (type == "Bool") {
            param.type = AnimatorControllerParameterType::Bool;
            param.defaultBool = Flag(p, "default", false);
        } else if (type == "Trigger") {
            // A "default" given here is not read.
            param.type = AnimatorControllerParameterType::Trigger;
        } else {
            Expect(false,
                   fmt::format("parameter \"{}\" has the unknown type \"{}\"", param.name, type));
        }
        // The size before the push is the position the parameter is about to get, so the first one
        // has index 0. The name must be copied into the index map before the parameter is moved
        // into the list.
        int index = static_cast<int>(c_.parameters_.size());
        Expect(c_.parameterIndex_.emplace(param.name, index).second,
               fmt::format("parameter \"{}\" is defined twice", param.name));
        c_.parameters_.push_back(std::move(param));
    }

    std::shared_ptr<const AnimationClip> ReadClip(const Json& j) {
        Expect(j.is_object(), "a clip is not an object");
        auto clip = std::make_shared<AnimationClip>();
        clip->name = Text(j, "name", std::nullopt);
        clip->length = Number(j, "length", 1);
        // The animator divides by the length for normalized time and for counting loops, so zero
        // and tiny values are refused.
        Expect(clip->length > 1e-4f, fmt::format("clip \"{}\" has no length", clip->name));
        clip->loop = Flag(j, "loop", false);
        for (const auto& e : Array(j, "events")) {
            Expect(e.is_object(), "an event is not an object");
            AnimationEvent ev;
            ev.time = Number(e, "time", 0);
            // Both ends are allowed. An event past the end would never be reached in its own loop
            // and, on a looping clip, would be called during the next one.
            Expect(ev.time >= 0 && ev.time <= clip->length,
                   fmt::format("an event of clip \"{}\" lies outside the clip", clip->name));
            ev.functionName = Text(e, "function", std::nullopt);
            ev.stringParameter = Text(e, "string", "");
            ev.floatParameter = Number(e, "float", 0);
            float i = Number(e, "int", 0);
            Expect(i == std::floor(i) && std::fabs(i) < 2e9f, "an event's int is not whole");
            ev.intParameter = static_cast<int>(i);
            clip->events.push_back(std::move(ev));
        }
        // The animator queues events in list order, so sorting makes them run by time within a
        // loop. The stable sort keeps events of equal time in the order of the JSON.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        return clip;
    }

    AnimatorCondition ReadCondition(const Json& j) {
        Expect(j.is_object(), "a condition is not an object");
        AnimatorCondition c;
        std::string name = Text(j, "parameter", std::nullopt);
        // Finds only parameters that are already read, which is why Read() handles them before the
        // layers.
        c.parameter = c_.ParameterIndex(name);
        Expect(c.parameter >= 0,
               fmt::format("a condition names the unknown parameter \"{}\"", name));
        auto type = c_.parameters_[static_cast<std::size_t>(c.parameter)].type;
        // The default suits Bool and Trigger only; a condition on a Float or Int has to name its
        // mode or it fails the check below.
        std::string mode = Text(j, "mode", "If");
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"If", AnimatorConditionMode::If},
            {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater},
            {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},
            {"NotEqual", AnimatorConditionMode::NotEqual},
        };
        auto found = std::find_if(std::begin(modes), std::end(modes),
                                  [&](const auto& m) { return mode == m.first; });
        Expect(found != std::end(modes), fmt::format("unknown condition mode \"{}\"", mode));
        c.mode = found->second;
        // Read for every mode, though If and IfNot do not use it when the condition is tested.
        c.threshold = Number(j, "threshold", 0);
        bool flagMode =
            c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        bool flagType = type == AnimatorControllerParameterType::Bool ||
                        type == AnimatorControllerParameterType::Trigger;
        bool equality =
            c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual;
        // Bool takes If and IfNot, Trigger takes If alone, Int takes the four comparisons, and
        // Float takes Greater and Less. A Float with Equals, for example, has flagType false and
        // equality true but is no Int, so it is refused.
        bool fits =
            flagType ? (flagMode && !(type == AnimatorControllerParameterType::Trigger &&
                                      c.mode == AnimatorConditionMode::IfNot))
                     : (!flagMode && (!equality || type == AnimatorControllerParameterType::Int));
        Expect(fits,
               fmt::format("condition mode \"{}\" does not fit parameter \"{}\"", mode, name));
        return c;
    }

    // Reads both kinds of transition. The names in `states` must be in the order of the layer's
    // states, since the position found becomes the destination index.
    AnimatorStateTransition ReadTransition(const Json& j, const std::vector<std::string>& states,
                                           bool anyState) {
        Expect(j.is_object(), "a transition is not an object");
        AnimatorStateTransition t;
        std::string to = Text(j, "to", std::nullopt);
        auto it = std::find(states.begin(), states.end(), to);
        Expect(it != states.end(),
               fmt::format("a transition leads to the unknown state \"{}\"", to));
        t.destination = static_cast<int>(it - states.begin());
        t.hasExitTime = Flag(j, "hasExitTime", false);
        // Counted in clip lengths: 1 is the end of the first pass and 0.5 its middle. The value is
        // checked even when hasExitTime is false.
        t.exitTime = Number(j, "exitTime", 1);
        Expect(t.exitTime >= 0, "an exit time is negative");
        // Taken from either kind, but the animator looks at it only for any-state transitions.
        t.canTransitionToSelf = Flag(j, "canTransitionToSelf", false);
        for (const auto& c : Array(j, "conditions"))
            t.conditions.push_back(ReadCondition(c));
        // Without either, the transition would fire on every step.
        Expect(!t.conditions.empty() || (t.hasExitTime && !anyState),
               fmt::format("a transition to \"{}\" has no condition", to));
        // The animator does not test exit times for any-state transitions, so one given here would
        // be silently ignored.
        Expect(!(anyState && t.hasExitTime),
               "an any-state transition cannot wait for an exit time");
        return t;
    }

    void ReadLayer(const Json& l) {
        Expect(l.is_object(), "a layer is not an object");
        AnimatorControllerLayer layer;
        layer.name = Text(l, "name", std::nullopt);
        layer.defaultWeight = std::clamp(Number(l, "weight", 1), 0.0f, 1.0f);
        const Json& states = Array(l, "states");
        Expect(!states.empty(), fmt::format("layer \"{}\" has no state", layer.name));
        // Names first: transitions may lead to states defined after them.
        std::vector<std::string> names;
        for (const auto& s : states) {
            Expect(s.is_object(), "a state is not an object");
            names.push_back(Text(s, "name", std::nullopt));
            // The name has just been added and counts itself, so 1 means unique and 2 a repeat.
            Expect(std::count(names.begin(), names.end(), names.back()) == 1,
                   fmt::format("state \"{}\" is defined twice", names.back()));
        }
        for (const auto& s : states) {
            AnimatorState state;
            state.name = Text(s, "name", std::nullopt);
            // Without the key the state has no clip and the animator treats it as one second long.
            // A "clip" of null is present and is refused by ReadClip().
            if (auto clip = s.find("clip"); clip != s.end())
                state.clip = ReadClip(*clip);
            state.speed = Number(s, "speed", 1);
            Expect(state.speed >= 0, fmt::format("state \"{}\" has a negative speed", state.name));
            // The parameter must be a Float because the animator multiplies the speed by the float
            // field of its value.
            if (auto sp = s.find("speedParameter"); sp != s.end()) {
                std::string p = Text(s, "speedParameter", std::nullopt);
                state.speedParameter = c_.ParameterIndex(p);
                Expect(state.speedParameter >= 0 &&
                           c_.parameters_[static_cast<std::size_t>(state.speedParameter)].type ==
                               AnimatorControllerParameterType::Float,
                       fmt::format("the speed parameter \"{}\" is no float parameter", p));
            }
            for (const auto& t : Array(s, "transitions"))
                state.transitions.push_back(ReadTransition(t, names, false));
            layer.states.push_back(std::move(state));
        }
        // The first state is the default when none is named; front() is valid because an empty
        // list was refused above.
        std::string first = Text(l, "defaultState", names.front());
        auto it = std::find(names.begin(), names.end(), first);
        Expect(it != names.end(), fmt::format("the default state \"{}\" does not exist", first));
        layer.defaultState = static_cast<int>(it - names.begin());
        for (const auto& t : Array(l, "anyStateTransitions"))
            layer.anyStateTransitions.push_back(ReadTransition(t, names, true));
        c_.layers_.push_back(std::move(layer));
    }

    // Borrowed from the caller; the reader lives only for the one Read() call in FromJson().
    RuntimeAnimatorController& c_;
};

// Throws AnimatorControllerError for bad JSON and for a broken rule alike, so callers have one
// type to catch. The controller is returned only after the whole text has been read.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(
    std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        throw AnimatorControllerError(fmt::format("not JSON: {}", e.what()));
    }
    auto c = std::make_shared<RuntimeAnimatorController>();
    AnimatorControllerReader(*c).Read(root);
    return c;
}

// Looks for a registered asset first and reads the text only when there is none. A missing text
// gives null without a log entry here, while a text that can't be read is logged.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::Load(std::string_view path) {
    if (auto asset = Resources::Load<RuntimeAnimatorController>(path))
        return asset;
    auto text = Resources::LoadText(path);
    if (!text)
        return nullptr;
    try {
        auto c = FromJson(*text);
        // "anim/crow.json" gives "crow.json". Without a slash rfind returns npos, and adding 1
        // wraps to 0, so the whole path is the name.
        if (c->name.empty())
            c->name = std::string(path.substr(path.rfind('/') + 1));
        // Registered only after a successful read, so a failed path is read anew on the next call.
        Resources::RegisterAsset(std::string(path), c);
        return c;
    } catch (const AnimatorControllerError& e) {
        Log::Error("Animator controller \"{}\" could not be read: {}", path, e.what());
        return nullptr;
    }
}

// The lookup is by exact name. The result is the position in the parameter list, which the
// animator also uses for its values; -1 means unknown.
int RuntimeAnimatorController::ParameterIndex(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips()
    const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& l : layers_) {
        for (const auto& s : l.states) {
            // Compares pointers, not names. ReadClip() makes a new clip for each state, so two
            // states from JSON with clips of the same name give two entries.
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end())
                out.push_back(s.clip);
        }
    }
    return out;
}

}  // namespace engine
