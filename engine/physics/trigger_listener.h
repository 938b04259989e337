#pragma once

namespace engine {

class Collider;

// Implemented by components that want trigger callbacks. The physics step calls them on the
// enabled components of both objects of a pair in which at least one collider is a trigger.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
