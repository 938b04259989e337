/*
 * Forwards static physics queries and settings to the PhysicsWorld service of the current Runtime.
 * The ray and sphere cast overloads taking an origin and direction build a Ray and pass it to the
 * matching Ray overload, which packs distance, layers and trigger choice into the world's query.
 */
#include "engine/physics/physics.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Looked up on each call rather than cached, so queries follow whichever Runtime is current.
PhysicsWorld& World() {
    return Runtime::Current().GetService<PhysicsWorld>();
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The caller wants only yes or no, so the hit is dropped.
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto hits = World().Raycast(ray, {maxDistance, layerMask, triggers}, false);
    // On a miss the caller's hit keeps its old contents; use it only after true.
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // The final true asks for every hit, where Raycast passes false and takes the front one.
    return World().Raycast(ray, {maxDistance, layerMask, triggers}, true);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(ray, radius, {maxDistance, layerMask, triggers}, hit);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // An overlap has no length to limit, so the distance field is Infinity. The final true differs
    // from OverlapSphere because one collider is enough to answer.
    return !World().Overlap(position, radius, {Infinity, layerMask, triggers}, true).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().Overlap(position, radius, {Infinity, layerMask, triggers}, false);
}

bool Physics::queriesHitTriggers() {
    // Both settings live in the world, so they belong to the current Runtime and are shared by all
    // its queries.
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    World().queriesHitTriggers = value;
}
bool Physics::autoSyncTransforms() {
    return World().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool value) {
    World().autoSyncTransforms = value;
}
void Physics::SyncTransforms() {
    // With autoSyncTransforms off, call this after moving objects and before a query that must see
    // the new positions.
    World().SyncTransforms();
}

}  // namespace engine
