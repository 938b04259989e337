/*
 * Gives each object its id and shared life flag, and forwards destruction, keeping across loads
 * and instantiation to the current Runtime, which does the actual work.
 */
#include "engine/core/object.h"

#include <atomic>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
std::atomic<int> g_nextId{1};
}

Object::Object() : life_(std::make_shared<LifeFlag>()), instanceId_(g_nextId++) {}

Object::~Object() {
    // Handles share ownership of the flag, so it outlives the object and they can still read that
    // it is gone.
    life_->alive = false;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj)
        return;
    Runtime::Current().RequestDestroy(*obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->isAlive())
        return;
    // Runtime keeps game objects, so a component stands for the object it is attached to.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        Runtime::Current().KeepAcrossLoads(*go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        Runtime::Current().KeepAcrossLoads(c->gameObject());
    }
}

GameObject* Object::Instantiate(const ObjectTemplate& t, Transform* parent) {
    // `false` marks the position and rotation as not given; the empty values only fill the
    // parameters.
    return Runtime::Current().InstantiateTemplate(t, parent, false, {}, {});
}

GameObject* Object::Instantiate(const ObjectTemplate& t, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return Runtime::Current().InstantiateTemplate(t, parent, true, position, rotation);
}

}  // namespace engine
