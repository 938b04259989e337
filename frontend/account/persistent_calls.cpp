#include "frontend/account/persistent_calls.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace frontend {

PersistentCalls& PersistentCalls::Get() {
    if (auto* calls = instance.get())
        return *calls;
    auto* calls = engine::GameObject::Create("PersistentCalls")->AddComponent<PersistentCalls>();
    // Published at once: a scene being built holds back its components' wake.
    instance = calls;
    engine::Object::DontDestroyOnLoad(&calls->gameObject());
    return *calls;
}

void PersistentCalls::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

}  // namespace frontend
