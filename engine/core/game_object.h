#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class Transform;
struct SceneData;

// An object in a scene: a name, a tag, a layer, an active flag, ordered children and
// components. Created with Create(); owned by its scene or its parent.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new object in the active scene (or in the scene being built), or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // Dereferences without a check; Create sets transform_ before it returns the object.
    Transform& transform() const { return *transform_; }
    Scene scene() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;       // nullptr when out of range
    GameObject* FindChild(std::string_view name) const;  // direct child; "a/b" walks a path
    // Pre-order walk of every descendant (not this object).
    void ForEachDescendant(const std::function<void(GameObject&)>& fn) const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        // The component's constructor runs before gameObject_ is set, so it must not call
        // gameObject() or anything that relies on it, such as GetComponent().
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // The mask comes from T at compile time. A class that overrides only Update starts from 1
        // | 2 | 4 = 7, loses 2 and 4, and is stored with 1.
        AttachComponent(std::move(c), Component::CallbacksOf<T>());
        return raw;
    }
    // Returns the first match in the order of attachment. dynamic_cast lets T be a base class as
    // well as the exact type. Components with destroyCalled_ set are passed over although
    // components() still lists them.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyCalled_)
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyCalled_)
                out.push_back(t);
        }
        return out;
    }
    // Depth first, starting with this object: a match in the first child's subtree wins over one
    // directly on the second child. Without includeInactive, an inactive object cuts off its whole
    // subtree.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts with this object and then climbs to the root, so the nearest match wins. Active flags
    // are not looked at.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finding among the active objects of the loaded scenes (and those kept across loads).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Every object of the loaded scenes and those kept across loads, pre-order.
    static void ForEachLoaded(const std::function<void(GameObject&)>& fn, bool includeInactive);

private:
    friend class Runtime;
    friend class Transform;
    GameObject(std::string name);

    void AttachComponent(std::unique_ptr<Component> c, std::uint8_t callbacks);
    // Appends to one shared vector, an object's own components before those of its children, so
    // the result is in pre-order. An inactive object ends its branch unless includeInactive is
    // set.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyCalled_)
                out.push_back(t);
        }
        for (auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    // A real value, not an empty one: CompareTag("Untagged") is true for an object whose tag was
    // not set.
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // This object's own flag only; activeInHierarchy() also needs every ancestor's flag to be
    // true.
    bool activeSelf_ = true;
    // Not owning; null for an object held directly by a scene.
    GameObject* parent_ = nullptr;
    // Create copies this from the parent, or takes the target scene for a root. scene() turns null
    // into handle 0.
    SceneData* scene_ = nullptr;
    // Points into components_, which owns the Transform.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

namespace engine {

// These forward to the owning object, so they need an attached component: gameObject_ is null
// until AttachComponent sets it.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    GameObject::ForEachLoaded(
        [&](GameObject& g) {
            // Only the object's activity is tested. A disabled component on an active object is
            // still returned.
            if (!includeInactive && !g.activeInHierarchy())
                return;
            for (auto& c : g.components()) {
                // Both conditions must hold to skip, so a component that is pending destruction
                // but still alive is included. GetComponent differs: it filters on destroyCalled_.
                if (c->isPendingDestroy() && !c->isAlive())
                    continue;
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    // Collects every match before taking the first, so it costs as much as FindObjectsOfType; keep
    // the result rather than calling this each frame.
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
