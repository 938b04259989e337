#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class ObjectTemplate;
class Transform;
struct Quaternion;
struct Vector3;

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeFlag>& lifeFlag() const { return life_; }
    bool isAlive() const { return life_->alive; }
    // Set by Destroy until the end of the frame removes the object.
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Destroys a game object (with its children and components) or a component at the end of
    // the frame, or after `delay` seconds of game time.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void Destroy(Object& obj, float delay = 0.0f) { Destroy(&obj, delay); }
    template <typename T>
    static void Destroy(const Ref<T>& obj, float delay = 0.0f) {
        Destroy(obj.get(), delay);
    }
    // Keeps the root of the object's hierarchy across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Template instantiation; the new object goes to the active scene unless it has a parent.
    static GameObject* Instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
    static GameObject* Instantiate(const ObjectTemplate& t, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Live components of a type in the loaded scenes, in scene order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);

protected:
    friend class Runtime;
    void MarkDead() { life_->alive = false; }
    bool pendingDestroy_ = false;

private:
    std::shared_ptr<LifeFlag> life_;
    int instanceId_;
};

}  // namespace engine
