/*
 * Builds and links the object tree, switches parts of it on and off, and searches it by name or
 * tag. A new object is first handed to its owner, a parent or a scene, and only then gets its
 * Transform, so attachment happens with both links in place. Ownership runs downward through
 * unique_ptr, while parent_ is a plain back pointer. Activation, component attachment and walks
 * over whole scenes are passed on to the current Runtime.
 */
#include "engine/core/game_object.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Left alone, members are destroyed in reverse order of declaration, components_ before children_;
// the explicit clears turn that order round.
GameObject::~GameObject() {
    // Components may read their object while they go; children first.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto& rt = Runtime::Current();
    // The constructor is private, so make_unique cannot call it. Moving the unique_ptr into its
    // owner does not move the object, which keeps `raw` valid below.
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    if (parent) {
        GameObject& p = parent->gameObject();
        raw->parent_ = &p;
        raw->scene_ = p.scene_;
        p.children_.push_back(std::move(go));
    } else {
        SceneData* s = rt.TargetSceneForNewObject();
        raw->scene_ = s;
        s->roots.push_back(std::move(go));
    }
    raw->transform_ = raw->AddComponent<Transform>();
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_)
        return;
    auto& rt = Runtime::Current();
    if (!value) {
        // Deactivate runs while activeSelf_ is still true, so the object still reads as active
        // during that call; Activate runs after the flag is set. Under an inactive parent only the
        // flag changes and the runtime is not called.
        bool wasActive = activeInHierarchy();
        if (wasActive)
            rt.Deactivate(*this);
        activeSelf_ = false;
    } else {
        activeSelf_ = true;
        if (activeInHierarchy() && isAlive())
            rt.Activate(*this);
    }
}

Scene GameObject::scene() const {
    return Scene(scene_ ? scene_->handle : 0);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    Transform* t = transform_->Find(name);
    return t ? &t->gameObject() : nullptr;
}

void GameObject::ForEachDescendant(const std::function<void(GameObject&)>& fn) const {
    // The index and the re-read size let `fn` append children during the walk. `fn` must not free
    // the object it receives, because the walk then descends into it.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* c = children_[i].get();
        fn(*c);
        c->ForEachDescendant(fn);
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint8_t callbacks) {
    Component* raw = c.get();
    // Set before the runtime is told, so gameObject() is usable from OnComponentAttached on.
    raw->gameObject_ = this;
    raw->callbacks_ = callbacks;
    components_.push_back(std::move(c));
    Runtime::Current().OnComponentAttached(*raw);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    // The walk has no early exit; `!found` keeps the first match and lets later ones pass.
    Runtime::Current().ForEachObject(
        [&](GameObject& g) {
            if (!found && g.name_ == name && g.activeInHierarchy())
                found = &g;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject& g) {
            if (!found && g.tag_ == tag)
                found = &g;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime::Current().ForEachObject(
        [&](GameObject& g) {
            if (g.tag_ == tag)
                out.push_back(&g);
        },
        false);
    return out;
}

}  // namespace engine

namespace engine {

void GameObject::ForEachLoaded(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    Runtime::Current().ForEachObject(fn, includeInactive);
}

}  // namespace engine
