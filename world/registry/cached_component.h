#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace world {

// A component of an interface type on the owner's object, looked up once and again only after
// that component has gone: the detection queries ask thousands of objects each call.
template <class Interface>
class CachedComponent {
public:
    Interface* Get(const engine::Component& owner) const {
        const engine::Component* held = component_.get();
        if (!held || held->isPendingDestroy()) {
            interface_ = owner.GetComponent<Interface>();
            component_ = dynamic_cast<engine::Component*>(interface_);
        }
        return component_.get() ? interface_ : nullptr;
    }

private:
    mutable engine::Ref<engine::Component> component_;
    mutable Interface* interface_ = nullptr;
};

}  // namespace world
