#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace net {

// Where a later layer's component publishes itself as the implementation of an interface the
// connection calls. Reads as empty once that component is destroyed. Main thread only.
template <class Interface>
class ComponentSlot {
public:
    template <class T>
    void Set(T* component) {
        owner_ = engine::Ref<engine::Component>(static_cast<engine::Component*>(component));
        interface_ = component;
    }
    void Reset() {
        owner_.reset();
        interface_ = nullptr;
    }
    Interface* get() const { return owner_.get() ? interface_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<engine::Component> owner_;
    Interface* interface_ = nullptr;
};

}  // namespace net
