#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

// Called from Awake. The latest copy becomes the instance.
template <typename T>
void PublishInstance(Ref<T>& instance, T& self) {
    instance = Ref<T>(&self);
}

// Called from Awake by persistent singletons: the first live copy stays the instance and
// survives scene loads; a later copy destroys its object. Returns false for a later copy.
template <typename T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
    if (T* current = instance.get(); current && current != &self) {
        Object::Destroy(&self.gameObject());
        return false;
    }
    instance = Ref<T>(&self);
    Object::DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace engine
