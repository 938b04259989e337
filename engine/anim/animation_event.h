#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A named moment of an animation clip; the animator calls the operation of that name on the
// components of its object when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// Implemented by components that take animation events.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the operation named by the event; false when this component has none of that name.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// A component's table of operations by name, for OnAnimationEvent:
//   static const AnimationOperations<Hit> ops{{"ApplyDamage", &Hit::ApplyDamage}};
//   return ops.Call(*this, event);
// An operation takes nothing or the event's string, float or integer parameter, or the event.
template <typename T>
class AnimationOperations {
public:
    using Operation = std::function<void(T&, const AnimationEvent&)>;
    struct Entry {
        Entry(std::string n, void (T::*op)()) : name(std::move(n)) {
            call = [op](T& self, const AnimationEvent&) { (self.*op)(); };
        }
        Entry(std::string n, void (T::*op)(const std::string&)) : name(std::move(n)) {
            call = [op](T& self, const AnimationEvent& e) { (self.*op)(e.stringParameter); };
        }
        Entry(std::string n, void (T::*op)(float)) : name(std::move(n)) {
            call = [op](T& self, const AnimationEvent& e) { (self.*op)(e.floatParameter); };
        }
        Entry(std::string n, void (T::*op)(int)) : name(std::move(n)) {
            call = [op](T& self, const AnimationEvent& e) { (self.*op)(e.intParameter); };
        }
        Entry(std::string n, void (T::*op)(const AnimationEvent&)) : name(std::move(n)) {
            call = [op](T& self, const AnimationEvent& e) { (self.*op)(e); };
        }
        std::string name;
        Operation call;
    };

    AnimationOperations(std::initializer_list<Entry> entries) {
        for (const auto& e : entries)
            ops_.emplace(e.name, e.call);
    }

    bool Call(T& self, const AnimationEvent& event) const {
        auto it = ops_.find(event.functionName);
        if (it == ops_.end())
            return false;
        it->second(self, event);
        return true;
    }

private:
    std::unordered_map<std::string, Operation> ops_;
};

}  // namespace engine
