#pragma once

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class Rigidbody;

// The colliders and rigid bodies of one run on a Bullet collision world. Each fixed step it
// moves the rigid bodies by their velocities, takes up the transforms and reports the
// trigger pairs that began, lasted and ended.
class PhysicsWorld final : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& c);
    void Remove(Collider& c);
    void ShapeChanged(Collider& c);
    void Add(Rigidbody& r);
    void Remove(Rigidbody& r);

    void FixedStep() override;

    struct Query {
        float maxDistance = Physics::Infinity;
        int layerMask = Physics::DefaultRaycastLayers;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    };
    // Hits nearest first; `all` false keeps the nearest only.
    std::vector<RaycastHit> Raycast(const Ray& ray, const Query& q, bool all);
    bool SphereCast(const Ray& ray, float radius, const Query& q, RaycastHit& hit);
    std::vector<Collider*> Overlap(Vector3 center, float radius, const Query& q, bool firstOnly);

    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    void SyncTransforms();

    std::size_t colliderCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
