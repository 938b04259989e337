/*
 * Stores local position, rotation and scale, and derives world values by walking up the parent
 * chain at each call, so moving a parent carries its descendants along with nothing to refresh.
 * World setters convert into the parent's space before they store. The hierarchy lives in the game
 * objects: each is owned by one list, either its parent's children or its scene's roots, and
 * re-parenting or reordering moves that ownership.
 */
#include "engine/core/transform.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

Vector3 Divide(Vector3 v, Vector3 s) {
    // A zero divisor gives 0 instead of infinity or NaN: (4, 6, 8) divided by (2, 0, 4) is (2, 0,
    // 2).
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, move: with scale 2, no rotation and position (5, 0, 0), the
    // local point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 r = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    Transform* p = parent();
    return p ? p->TransformPoint(r) : r;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // Undoes the outermost ancestor first, then this transform's own steps in reverse order.
    Vector3 l = p ? p->InverseTransformPoint(world) : world;
    return Divide(Quaternion::Inverse(localRotation_) * (l - localPosition_), localScale_);
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 w) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(w) : w;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse has to stand on the left.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    if (dir.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == go.parent_)
        return;
    // Checked before anything changes: a cycle would make every walk up the parents endless.
    for (GameObject* p = np; p; p = p->parent_) {
        if (p == &go) {
            Log::Error("Can't make '{}' a child of itself or of its descendant", go.name());
            return;
        }
    }
    auto& rt = Runtime::Current();
    // The world pose must be read now, because these getters depend on the parent that is about to
    // change.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = go.activeInHierarchy();
    bool willBeActive = go.activeSelf() && (!np || np->activeInHierarchy());
    // Deactivation runs while the object still hangs under its old parent; activation waits until
    // the new parent and pose are set.
    if (wasActive && !willBeActive)
        rt.Deactivate(go);

    SceneData* scene = go.scene_;
    auto& owners = go.parent_ ? go.parent_->children_ : scene->roots;
    std::unique_ptr<GameObject> self;
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        if (it->get() == &go) {
            // Ownership is taken out before the erase, which would otherwise destroy the object.
            self = std::move(*it);
            owners.erase(it);
            break;
        }
    }
    if (!self)
        return;
    go.parent_ = np;
    if (np) {
        np->children_.push_back(std::move(self));
        Runtime::SetScene(go, np->scene_);
    } else {
        scene->roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Transform* p = parent();
        // World scale 6 under a parent of scale 3 is stored as 2; an axis where the parent's scale
        // is 0 is stored as 0.
        localScale_ = p ? Divide(ws, p->lossyScale()) : ws;
    }
    if (!wasActive && willBeActive)
        rt.Activate(go);
}

Transform* Transform::root() const {
    const GameObject* g = &gameObject();
    while (g->parent_)
        g = g->parent_;
    return &g->transform();
}

std::size_t Transform::childCount() const {
    return gameObject().childCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    GameObject* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = &gameObject();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        // The first child with a matching name is taken and there is no backtracking: for "a/b"
        // with two children named a, the second is not searched even if only it has a b.
        for (auto& c : at->children_) {
            if (c->name() == part) {
                next = c.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    // An empty path leaves the walk where it began and yields null, not this transform.
    return at == &gameObject() ? nullptr : &at->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& go = gameObject();
    const auto& owners = go.parent_ ? go.parent_->children_ : go.scene_->roots;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (owners[i].get() == &go)
            return static_cast<int>(i);
    }
    return -1;
}

void Transform::MoveInSiblings(bool toFront) {
    GameObject& go = gameObject();
    auto& owners = go.parent_ ? go.parent_->children_ : go.scene_->roots;
    int i = GetSiblingIndex();
    if (i < 0)
        return;
    auto self = std::move(owners[static_cast<std::size_t>(i)]);
    owners.erase(owners.begin() + i);
    owners.insert(toFront ? owners.begin() : owners.end(), std::move(self));
}

void Transform::SetAsLastSibling() {
    MoveInSiblings(false);
}

void Transform::SetAsFirstSibling() {
    MoveInSiblings(true);
}

void Transform::DetachChildren() {
    // SetParent removes the child from the list, so index 0 is the next one each time and the
    // children keep their order among the roots.
    while (childCount() > 0)
        GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
