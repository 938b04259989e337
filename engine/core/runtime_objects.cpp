/*
 * Takes game objects and components through their life, from Awake and OnEnable to OnDisable,
 * OnDestroy and release. Flags on the component record which callbacks have run, and they are set
 * before the call so that re-entry from user code doesn't repeat it. While something is being
 * built, Awake and OnEnable are held back until Activate walks the finished tree. Destruction
 * normally goes from RequestDestroy through the queue to DestroyNow, which runs the callbacks
 * before it frees memory.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/transform.h"

namespace engine {

// The innermost scene being built wins over the active one. With neither, an empty scene is made
// on demand, so an object has an owner even before the first load.
SceneData* Runtime::TargetSceneForNewObject() {
    if (!buildTargets_.empty())
        return buildTargets_.back();
    if (!activeScene) {
        auto s = std::make_unique<SceneData>();
        s->handle = nextSceneHandle_++;
        s->name = "Untitled";
        s->loaded = true;
        activeScene = s.get();
        scenes.push_back(std::move(s));
    }
    return activeScene;
}

void Runtime::OnComponentAttached(Component& c) {
    GameObject& go = *c.gameObject_;
    // A component skipped here gets its Awake from Activate later.
    if (awakeSuspended() || !go.activeInHierarchy())
        return;
    c.awoken_ = true;
    Guarded("Awake", [&c] { c.Awake(); });
    // Awake may have disabled or destroyed the component or deactivated its object, so the state
    // is tested again.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyCalled_ && go.activeInHierarchy()) {
        EnableComponent(c);
    }
}

void Runtime::Activate(GameObject& go) {
    if (awakeSuspended())
        return;
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c->destroyCalled_)
            continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guarded("Awake", [c] { c->Awake(); });
        }
        if (c->enabled_ && !c->enableCalled_ && !c->destroyCalled_ && go.activeInHierarchy()) {
            EnableComponent(*c);
        }
    }
    // Parents wake before their children. A callback above may have switched this object off, so
    // its state is tested again for each child.
    for (std::size_t i = 0; i < go.children_.size(); ++i) {
        GameObject* child = go.children_[i].get();
        if (child->activeSelf_ && go.activeInHierarchy())
            Activate(*child);
    }
}

void Runtime::Deactivate(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        DisableComponent(*c);
        // DisableComponent leaves tasks running, so they are stopped here, including those of
        // components that were already disabled.
        if (c->taskCount_ > 0)
            StopTasksOf(*c);
    }
    for (std::size_t i = 0; i < go.children_.size(); ++i) {
        GameObject* child = go.children_[i].get();
        if (child->activeSelf_)
            Deactivate(*child);
    }
}

// Bit k of callbacks_ puts the component in list k: a value of 5 joins Update and LateUpdate but
// not FixedUpdate. The lists and flags are complete before OnEnable runs, so a disable from inside
// it can undo them.
void Runtime::EnableComponent(Component& c) {
    if (c.enableCalled_)
        return;
    c.enableCalled_ = true;
    for (int k = 0; k < 3; ++k) {
        if (c.callbacks_ & (1 << k)) {
            c.listIndex_[k] = static_cast<int>(lists_[k].size());
            lists_[k].push_back(&c);
        }
    }
    // The flag prevents a second entry when a component is switched off and on again before its
    // Start.
    if (!c.started_ && !c.inPendingStart_) {
        c.inPendingStart_ = true;
        pendingStart_.push_back(&c);
    }
    Guarded("OnEnable", [&c] { c.OnEnable(); });
}

void Runtime::DisableComponent(Component& c) {
    if (!c.enableCalled_)
        return;
    c.enableCalled_ = false;
    for (int k = 0; k < 3; ++k) {
        if (c.listIndex_[k] >= 0) {
            // The slot is nulled, not erased, because RunList may be walking this list right now.
            lists_[k][static_cast<std::size_t>(c.listIndex_[k])] = nullptr;
            c.listIndex_[k] = -1;
            listsDirty_ = true;
        }
    }
    Guarded("OnDisable", [&c] { c.OnDisable(); });
}

// Destruction comes later, but the marks stop Start and the update callbacks for the whole subtree
// at once.
void Runtime::MarkPending(GameObject& go) {
    go.pendingDestroy_ = true;
    for (auto& c : go.components_)
        c->pendingDestroy_ = true;
    for (auto& child : go.children_)
        MarkPending(*child);
}

void Runtime::SetScene(GameObject& go, SceneData* s) {
    go.scene_ = s;
    for (auto& child : go.children_)
        SetScene(*child, s);
}

void Runtime::RequestDestroy(Object& obj, float delay) {
    if (!obj.isAlive())
        return;
    // The object keeps working until the delay ends, so it isn't marked pending yet. The delay
    // counts scaled time: a delay of 2 requested at time 10 falls due at 12, and a time scale of 0
    // holds it back.
    if (delay > 0) {
        delayedDestroys_.push_back({&obj, obj.lifeFlag(), timeState.time + delay});
        return;
    }
    if (obj.pendingDestroy_)
        return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        MarkPending(*go);
    } else if (dynamic_cast<Transform*>(&obj)) {
        Log::Error("Destroying a Transform is not permitted; destroy its game object instead");
        return;
    } else {
        obj.pendingDestroy_ = true;
    }
    destroyQueue_.emplace_back(&obj, obj.lifeFlag());
}

// OnDestroy is paired with Awake, so a component that was never awoken ends without it. With
// destroyCalled_ set before the callback, StartTask refuses new tasks for this owner.
void Runtime::EndComponent(Component& c) {
    if (c.awoken_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        Guarded("OnDestroy", [&c] { c.OnDestroy(); });
    }
    c.destroyCalled_ = true;
    if (c.taskCount_ > 0)
        StopTasksOf(c);
    if (c.invokeCount_ > 0)
        CancelInvokes(c, nullptr);
    if (c.inPendingStart_) {
        // RunStarts may be iterating over this vector, so the entry is replaced by null to keep
        // positions stable.
        std::replace(pendingStart_.begin(), pendingStart_.end(), &c,
                     static_cast<Component*>(nullptr));
        c.inPendingStart_ = false;
    }
    // Marked dead last, so that Finish and CancelInvokes above still see a live owner and lower
    // its counters.
    c.MarkDead();
}

// Runs the ending callbacks from parent to child and marks the subtree dead, but frees nothing;
// the memory goes with the owning pointer.
void Runtime::DestroyTree(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i)
        EndComponent(*go.components_[i]);
    for (std::size_t i = 0; i < go.children_.size(); ++i)
        DestroyTree(*go.children_[i]);
    go.MarkDead();
}

std::unique_ptr<GameObject> Runtime::DetachFromOwner(GameObject& go) {
    // A child is owned by its parent and a root by its scene, so one list has to be searched.
    auto& owners = go.parent_ ? go.parent_->children_ : go.scene_->roots;
    auto it = std::find_if(owners.begin(), owners.end(), [&](auto& p) { return p.get() == &go; });
    if (it == owners.end())
        return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    owners.erase(it);
    return self;
}

void Runtime::DestroyNow(Object& obj) {
    if (!obj.isAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        if (go->activeInHierarchy())
            Deactivate(*go);
        // The object is detached after its callbacks, so they still find it in its place in the
        // hierarchy.
        DestroyTree(*go);
        auto self = DetachFromOwner(*go);
        // `self` frees the object, its components and children here.
        return;
    }
    auto* c = dynamic_cast<Component*>(&obj);
    if (!c || dynamic_cast<Transform*>(c))
        return;
    DisableComponent(*c);
    EndComponent(*c);
    auto& comps = c->gameObject_->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end())
        comps.erase(it);
}

// The whole tree moves, even when the target is a child deep inside it. Moving the owning pointer
// leaves the object at its address, so root stays valid for SetScene.
void Runtime::KeepAcrossLoads(GameObject& target) {
    GameObject* root = &target;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == kept_.get())
        return;
    auto self = DetachFromOwner(*root);
    if (!self)
        return;
    kept_->roots.push_back(std::move(self));
    SetScene(*root, kept_.get());
}

GameObject* Runtime::InstantiateTemplate(const ObjectTemplate& t, Transform* parent, bool place,
                                         Vector3 position, Quaternion rotation) {
    // The raised depth holds back Awake and OnEnable until the object is complete and placed.
    // Inside an outer build the depth is still above zero afterwards, and activation is left to
    // that build.
    ++buildDepth_;
    GameObject* go = nullptr;
    try {
        go = GameObject::Create(t.name() + "(Clone)", parent);
        t.Build(*go);
    } catch (const std::exception& e) {
        Log::Error("Template {} failed to build: {}", t.name(), e.what());
    }
    if (go && place)
        go->transform().SetPositionAndRotation(position, rotation);
    --buildDepth_;
    if (go && !awakeSuspended() && go->activeInHierarchy())
        Activate(*go);
    return go;
}

// Collects the objects before calling fn, so fn may create or destroy objects freely. New ones
// aren't visited, and those destroyed meanwhile are skipped by their life flags. Without
// includeInactive, a switched-off object hides its whole subtree.
void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    std::vector<GameObject*> all;
    auto collect = [&](auto&& self, GameObject& go) -> void {
        if (!includeInactive && !go.activeSelf_)
            return;
        all.push_back(&go);
        for (auto& c : go.children_)
            self(self, *c);
    };
    for (auto& s : scenes) {
        for (auto& r : s->roots)
            collect(collect, *r);
    }
    for (auto& r : kept_->roots)
        collect(collect, *r);
    std::vector<std::shared_ptr<LifeFlag>> lives;
    lives.reserve(all.size());
    for (auto* g : all)
        lives.push_back(g->lifeFlag());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (lives[i]->alive)
            fn(*all[i]);
    }
}

}  // namespace engine
