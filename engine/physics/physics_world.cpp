/*
 * Keeps one Bullet collision object per registered collider and answers rays, sweeps, overlaps and
 * trigger tests from them. Sync copies a transform into its Body and rebuilds the shape only when
 * scale or shape data changed; a body without a usable shape or pose stays registered but outside
 * the Bullet world. Queries turn their settings into a Filter, run a Bullet test with a collector
 * that gathers Body pointers, and map those back to colliders. Without a sync beforehand, a test
 * sees the poses last taken up.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"

namespace engine {
namespace {

constexpr float kBoxMargin = 0.04f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// State of one registered collider. It is held by unique_ptr in the world's list, because Bullet's
// user pointer and the byCollider map keep its address, which must not change as the list grows.
struct Body {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    std::shared_ptr<LifeFlag> life;
    // Grows with each registration and is not reused, so a collider that is removed and added
    // again counts as a new body in trigger pairs.
    std::uint64_t serial = 0;
    std::size_t index = 0;
    // Each refers to the ones above it, so they go in reverse order.
    std::shared_ptr<const CollisionMesh> mesh;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool inWorld = false;
    // Starts true so that the first Sync builds the shape even if the pose equals the defaults.
    bool reshape = true;
    // Pose and shape as last taken up.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    ColliderShape local;
    // Scaled convex dimensions, for the start-inside rule.
    Vector3 halfExtents;
    float radius = 0;
    float halfSegment = 0;
    int axis = 1;
    Vector3 origin;  // world centre of the shape

    bool alive() const { return life->alive; }
    // Moves the point into the shape's own frame; scale is already part of the dimensions. The
    // surface counts as inside. With half extents (1, 2, 1), origin (5, 0, 0) and no rotation, (6,
    // 1, 0) becomes (1, 1, 0) and is inside.
    bool Contains(Vector3 p) const {
        Vector3 l = Quaternion::Inverse(rotation) * (p - origin);
        switch (local.kind) {
            case ColliderShape::Kind::Box:
                return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y &&
                       std::fabs(l.z) <= halfExtents.z;
            case ColliderShape::Kind::Sphere:
                return l.sqrMagnitude() <= radius * radius;
            case ColliderShape::Kind::Capsule: {
                float along = Axis(l, axis);
                // The nearest point on the capsule's inner segment: with halfSegment 0.5, a point
                // 0.8 along the axis is measured from 0.5, which gives the round caps.
                float clamped = std::clamp(along, -halfSegment, halfSegment);
                Vector3 onAxis{axis == 0 ? clamped : 0, axis == 1 ? clamped : 0,
                               axis == 2 ? clamped : 0};
                return (l - onAxis).sqrMagnitude() <= radius * radius;
            }
            case ColliderShape::Kind::Mesh:
                // A mesh is treated as having no inside, so a ray's start never excludes it.
                return false;
        }
        return false;
    }
};

Body* BodyOf(const btCollisionObject* o) {
    return static_cast<Body*>(o->getUserPointer());
}

// Outlives the step that found it, so it holds life flags beside the raw pointers: a collider may
// be destroyed before its exit is reported, and the flag is tested before the pointer is used.
struct Pair {
    std::uint64_t low, high;  // body serials, ordered
    Collider* a;
    std::shared_ptr<LifeFlag> aLife;
    Collider* b;
    std::shared_ptr<LifeFlag> bLife;
};

// Mixes both serials into one key for the sets. Callers pass the smaller serial first, since the
// mix is not symmetric.
std::uint64_t PairKey(std::uint64_t low, std::uint64_t high) {
    return low * 0x9E3779B97F4A7C15ull ^ high;
}

// Which bodies a query may meet.
struct Filter {
    int layerMask = Physics::AllLayers;
    bool hitTriggers = true;
    bool anyLayer = false;
    const Body* self = nullptr;
    bool skipContaining = false;
    Vector3 start;
    const std::unordered_set<const Body*>* excluded = nullptr;

    bool Accepts(const Body* b) const {
        // Liveness is checked before anything reaches through the collider pointer.
        if (!b || b == self || !b->alive())
            return false;
        if (!hitTriggers && b->collider->isTrigger())
            return false;
        if (!anyLayer) {
            int layer = b->collider->gameObject().layer();
            // The range test comes first, as shifting by 32 or more or by a negative count is
            // undefined. Layer 3 tests bit value 8, so mask 8 accepts it and mask 7 does not.
            if (layer < 0 || layer >= 32 ||
                (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) == 0)
                return false;
        }
        if (skipContaining && b->Contains(start))
            return false;
        return !excluded || !excluded->count(b);
    }
    bool Accepts(const btBroadphaseProxy* proxy) const {
        return Accepts(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
};

// Keeps one hit per body, the nearest, since a mesh can report several triangles. The filter must
// outlive the collector.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    struct Hit {
        Body* body;
        float fraction;
        Vector3 normal;
    };
    RayCollector(const Filter& f, bool all) : filter(f), keepAll(all) {
        // Back faces are filtered, so a mesh triangle is hit only from its front side; the second
        // flag picks the GJK caster for convex shapes.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Body* b = BodyOf(r.m_collisionObject);
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        if (n.length2() > 0)
            n.normalize();
        auto it = std::find_if(hits.begin(), hits.end(), [b](const Hit& h) { return h.body == b; });
        if (it == hits.end()) {
            hits.push_back({b, r.m_hitFraction, FromBt(n)});
        } else if (r.m_hitFraction < it->fraction) {
            it->fraction = r.m_hitFraction;
            it->normal = FromBt(n);
        }
        m_collisionObject = r.m_collisionObject;
        // Returning the unchanged fraction of 1 keeps Bullet from cutting the ray short here, so
        // farther bodies are still reported. Otherwise the ray shrinks to the nearest hit.
        if (keepAll)
            return m_closestHitFraction;
        m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
        return m_closestHitFraction;
    }
    const Filter& filter;
    bool keepAll;
    std::vector<Hit> hits;
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    explicit SweepCollector(const Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        body = BodyOf(r.m_hitCollisionObject);
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        if (n.length2() > 0)
            n.normalize();
        normal = FromBt(n);
        point = FromBt(r.m_hitPointLocal);  // Bullet passes the world point here
        return m_closestHitFraction;
    }
    const Filter& filter;
    Body* body = nullptr;
    Vector3 normal;
    Vector3 point;
};

struct ContactCollector final : btCollisionWorld::ContactResultCallback {
    explicit ContactCollector(const Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance means the shapes are near but apart; zero or less is touching or
        // overlapping.
        if (cp.getDistance() > 0)
            return 0;
        // Either side may be the object under test, so both are tried: Overlap's probe has no
        // body, and a trigger's own body is refused as self.
        for (const btCollisionObjectWrapper* w : {a, b}) {
            Body* body = BodyOf(w->getCollisionObject());
            if (body && filter.Accepts(body) &&
                std::find(found.begin(), found.end(), body) == found.end())
                found.push_back(body);
        }
        return 0;
    }
    const Filter& filter;
    std::vector<Body*> found;
};

void SortByRegistration(std::vector<Body*>& bodies) {
    std::sort(bodies.begin(), bodies.end(),
              [](const Body* x, const Body* y) { return x->index < y->index; });
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    std::vector<std::unique_ptr<Body>> bodies;
    std::unordered_map<const Collider*, Body*> byCollider;
    std::uint64_t nextSerial = 1;
    std::vector<std::pair<Rigidbody*, std::shared_ptr<LifeFlag>>> rigidbodies;
    std::vector<Pair> pairs;  // trigger pairs of the last step, in the order found

    void Detach(Body& b) {
        if (b.inWorld)
            world.removeCollisionObject(&b.object);
        b.inWorld = false;
    }

    // Rebuilds the Bullet shape from local and scale, which Sync sets first. An early return
    // leaves shape null, which Sync takes as a sign to keep the body out of the world.
    void BuildShape(Body& b) {
        // The object leaves the world before its shape is freed, and the shape parts go from the
        // outermost inward, since each points into the next.
        Detach(b);
        b.object.setCollisionShape(nullptr);
        b.shape.reset();
        b.meshShape.reset();
        b.triangles.reset();
        b.mesh.reset();
        const ColliderShape& s = b.local;
        Vector3 scale = Abs(b.scale);
        switch (s.kind) {
            case ColliderShape::Kind::Box: {
                b.halfExtents = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
                float smallest = std::min({b.halfExtents.x, b.halfExtents.y, b.halfExtents.z});
                if (!(smallest >= 0))
                    return;
                auto box = std::make_unique<btBoxShape>(ToBt(b.halfExtents));
                // Bullet's box margin lies inside the extents, so it may not exceed the thinnest
                // half: half extents (1, 0.01, 1) get a margin of 0.01, not 0.04.
                box->setMargin(std::min(kBoxMargin, smallest));
                b.shape = std::move(box);
                break;
            }
            case ColliderShape::Kind::Sphere:
                // A sphere cannot stretch unevenly, so the largest scale wins: radius 0.5 under
                // scale (1, 3, 2) becomes 1.5. The negated test below also turns away a NaN
                // radius.
                b.radius = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z});
                if (!(b.radius > 0))
                    return;
                b.shape = std::make_unique<btSphereShape>(b.radius);
                break;
            case ColliderShape::Kind::Capsule: {
                b.axis = s.direction;
                // Thickness follows the larger scale across the axis, length the scale along it.
                // The height includes both caps, while Bullet wants only the part between their
                // centres: radius 0.5 and height 2 at scale 1 give halfSegment 0.5 and segment 1.
                // A height below twice the radius leaves a sphere.
                float across = b.axis == 0   ? std::max(scale.y, scale.z)
                               : b.axis == 1 ? std::max(scale.x, scale.z)
                                             : std::max(scale.x, scale.y);
                b.radius = std::fabs(s.radius) * across;
                float length = std::fabs(s.height) * Axis(scale, b.axis);
                b.halfSegment = std::max(0.0f, length * 0.5f - b.radius);
                if (!(b.radius > 0))
                    return;
                float segment = b.halfSegment * 2;
                if (b.axis == 0)
                    b.shape = std::make_unique<btCapsuleShapeX>(b.radius, segment);
                else if (b.axis == 2)
                    b.shape = std::make_unique<btCapsuleShapeZ>(b.radius, segment);
                else
                    b.shape = std::make_unique<btCapsuleShape>(b.radius, segment);
                break;
            }
            case ColliderShape::Kind::Mesh: {
                if (!s.mesh || s.mesh->triangles.empty())
                    return;
                // Shares ownership, as the index array below points into the mesh's own storage.
                b.mesh = s.mesh;
                static_assert(sizeof(Vector3) == 3 * sizeof(btScalar));
                // Bullet reads the arrays in place and never writes them.
                b.triangles = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(b.mesh->triangles.size() / 3),
                    const_cast<int*>(b.mesh->triangles.data()), static_cast<int>(3 * sizeof(int)),
                    static_cast<int>(b.mesh->vertices.size()),
                    const_cast<btScalar*>(&b.mesh->vertices.data()->x),
                    static_cast<int>(sizeof(Vector3)));
                b.meshShape = std::make_unique<btBvhTriangleMeshShape>(b.triangles.get(), true);
                b.shape = std::make_unique<btScaledBvhTriangleMeshShape>(b.meshShape.get(),
                                                                         ToBt(b.scale));
                break;
            }
        }
        b.object.setCollisionShape(b.shape.get());
    }

    // Registered bodies are alive: colliders leave the world when disabled or destroyed.
    void Sync(Body& b) {
        const Transform& t = *b.transform;
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        Vector3 scale = t.lossyScale();
        // A scale change needs a new shape, since scale is built into the dimensions; a move or
        // turn only needs a new world transform.
        bool reshape = b.reshape || !(scale == b.scale);
        bool moved = reshape || !(position == b.position) || !(rotation == b.rotation);
        if (!moved)
            return;
        b.position = position;
        b.rotation = rotation;
        b.scale = scale;
        if (reshape) {
            b.reshape = false;
            b.local = b.collider->shape();
            BuildShape(b);
        }
        // The centre offset is scaled, then rotated: position (10, 0, 0), scale 2, centre (0, 1,
        // 0) and no rotation give (10, 2, 0). A mesh ignores the centre and sits at the transform.
        b.origin = position;
        if (b.local.kind != ColliderShape::Kind::Mesh)
            b.origin = position + rotation * Vector3::Scale(b.local.center, scale);
        Quaternion q = rotation.normalized();
        bool finite = IsFinite(b.origin) && std::isfinite(q.x) && std::isfinite(q.y) &&
                      std::isfinite(q.z) && std::isfinite(q.w);
        // NaN or infinity would spoil the broadphase bounds, so the body waits outside until a
        // later change gives it a usable pose and shape.
        if (!b.shape || !finite) {
            Detach(b);
            return;
        }
        b.object.setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(b.origin)));
        if (!b.inWorld) {
            world.addCollisionObject(&b.object);
            b.inWorld = true;
        } else {
            world.updateSingleAabb(&b.object);
        }
    }

    void SyncAll() {
        for (auto& b : bodies)
            Sync(*b);
    }

    // A length that reaches past every collider, for unbounded rays.
    float Reach(Vector3 origin) {
        btVector3 lo, hi;
        broadphase.getBroadphaseAabb(lo, hi);
        float far = 0;
        // The bits of i pick low or high per axis, so the loop visits the eight corners of the
        // bounds: i = 5 is (hi.x, lo.y, hi.z). The 1 added below puts the end past the farthest.
        for (int i = 0; i < 8; ++i) {
            Vector3 corner{(i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(),
                           (i & 4) ? hi.z() : lo.z()};
            far = std::max(far, Vector3::Distance(origin, corner));
        }
        return far + 1;
    }

    // Writes only transforms, so SyncAll must follow before Bullet sees the move. Velocity (2, 0,
    // 0) with dt 0.02 moves a body by 0.04 on x.
    void Integrate(float dt) {
        for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
            auto& [rb, life] = rigidbodies[i];
            if (!life->alive || rb->isKinematic())
                continue;
            Vector3 v = rb->velocity();
            if (v == Vector3::zero() || !IsFinite(v))
                continue;
            Transform& t = rb->transform();
            t.SetPosition(t.position() + v * dt);
        }
    }

    // Tests each trigger in the world against bodies on any layer. Two overlapping triggers find
    // each other, so the seen set drops the second find.
    std::vector<Pair> FindTriggerPairs() {
        std::vector<Pair> found;
        std::unordered_set<std::uint64_t> seen;
        for (auto& owner : bodies) {
            Body& b = *owner;
            if (!b.inWorld || !b.alive() || !b.collider->isTrigger())
                continue;
            Filter f;
            f.anyLayer = true;
            f.self = &b;
            ContactCollector contacts(f);
            world.contactTest(&b.object, contacts);
            SortByRegistration(contacts.found);
            for (Body* other : contacts.found) {
                std::uint64_t low = std::min(b.serial, other->serial);
                std::uint64_t high = std::max(b.serial, other->serial);
                if (!seen.insert(PairKey(low, high)).second)
                    continue;
                // The body with the lower serial goes first, whichever one ran the test: trigger 5
                // touching body 2 is stored as (2, 5).
                Body& first = b.serial == low ? b : *other;
                Body& second = b.serial == low ? *other : b;
                found.push_back(
                    {low, high, first.collider, first.life, second.collider, second.life});
            }
        }
        return found;
    }

    static void Notify(Collider& self, const std::shared_ptr<LifeFlag>& selfLife, Collider& other,
                       const std::shared_ptr<LifeFlag>& otherLife,
                       void (TriggerListener::*call)(Collider&)) {
        if (!selfLife->alive || !otherLife->alive)
            return;
        // Listeners are gathered with their life flags before the first call, because a callback
        // may add or destroy components. Each one, and the other collider, is checked again just
        // before its turn.
        std::vector<std::pair<Component*, std::shared_ptr<LifeFlag>>> listeners;
        for (auto& c : self.gameObject().components()) {
            if (dynamic_cast<TriggerListener*>(c.get()))
                listeners.emplace_back(c.get(), c->lifeFlag());
        }
        for (auto& [c, life] : listeners) {
            if (!life->alive || !otherLife->alive || !c->isActiveAndEnabled())
                continue;
            try {
                (dynamic_cast<TriggerListener*>(c)->*call)(other);
            } catch (const std::exception& e) {
                Log::Error("Trigger callback of {} failed: {}", c->name(), e.what());
            }
        }
    }

    static void NotifyBoth(const Pair& p, void (TriggerListener::*call)(Collider&)) {
        Notify(*p.a, p.aLife, *p.b, p.bLife, call);
        Notify(*p.b, p.bLife, *p.a, p.aLife, call);
    }

    // Compares this step's pairs with the last step's, exits first. If the last step had pairs P
    // and Q and this one has Q and R, P exits, Q stays and R enters.
    void Triggers() {
        std::vector<Pair> now = FindTriggerPairs();
        std::unordered_set<std::uint64_t> current, previous;
        for (const Pair& p : now)
            current.insert(PairKey(p.low, p.high));
        for (const Pair& p : pairs)
            previous.insert(PairKey(p.low, p.high));
        std::vector<Pair> before = std::move(pairs);
        pairs = now;
        for (const Pair& p : before) {
            if (!current.count(PairKey(p.low, p.high)))
                NotifyBoth(p, &TriggerListener::OnTriggerExit);
        }
        for (const Pair& p : now) {
            bool stays = previous.count(PairKey(p.low, p.high)) > 0;
            NotifyBoth(p,
                       stays ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter);
        }
    }

    Filter MakeFilter(const Query& q, bool globalTriggers) const {
        Filter f;
        f.layerMask = q.layerMask;
        f.hitTriggers = q.triggers == QueryTriggerInteraction::Collide ||
                        (q.triggers == QueryTriggerInteraction::UseGlobal && globalTriggers);
        return f;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // The bodies are destroyed before the Bullet world, so their objects must leave it first;
    // otherwise its destructor would walk freed ones.
    for (auto& b : impl_->bodies)
        impl_->Detach(*b);
}

void PhysicsWorld::Add(Collider& c) {
    if (impl_->byCollider.count(&c))
        return;
    auto b = std::make_unique<Body>();
    b->collider = &c;
    b->transform = &c.transform();
    b->life = c.lifeFlag();
    b->serial = impl_->nextSerial++;
    b->index = impl_->bodies.size();
    b->object.setUserPointer(b.get());
    impl_->byCollider.emplace(&c, b.get());
    Body& added = *b;
    impl_->bodies.push_back(std::move(b));
    impl_->Sync(added);
}

// Stored trigger pairs are left alone, so the next step finds this collider's pairs gone and
// reports their exit if both sides are still alive.
void PhysicsWorld::Remove(Collider& c) {
    auto it = impl_->byCollider.find(&c);
    if (it == impl_->byCollider.end())
        return;
    Body* b = it->second;
    impl_->byCollider.erase(it);
    impl_->Detach(*b);
    auto& bodies = impl_->bodies;
    std::size_t i = b->index;
    // Keeps the registration order of the others: trigger callbacks follow it.
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
    // Indices after the gap shift down: removing 1 from 0 to 3 turns 2 and 3 into 1 and 2.
    for (; i < bodies.size(); ++i)
        bodies[i]->index = i;
}

// Only marks the body; the next Sync rebuilds once, however many values changed.
void PhysicsWorld::ShapeChanged(Collider& c) {
    if (auto it = impl_->byCollider.find(&c); it != impl_->byCollider.end())
        it->second->reshape = true;
}

void PhysicsWorld::Add(Rigidbody& r) {
    for (auto& [rb, life] : impl_->rigidbodies) {
        if (rb == &r)
            return;
    }
    impl_->rigidbodies.emplace_back(&r, r.lifeFlag());
}

void PhysicsWorld::Remove(Rigidbody& r) {
    auto& list = impl_->rigidbodies;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& e) { return e.first == &r; }),
               list.end());
}

// Velocities move the transforms, the sync carries them into Bullet, and triggers are then tested
// on the new poses. The sync runs even if autoSyncTransforms is off.
void PhysicsWorld::FixedStep() {
    impl_->Integrate(Runtime::Current().timeState.fixedDeltaTime);
    impl_->SyncAll();
    impl_->Triggers();
}

void PhysicsWorld::SyncTransforms() {
    impl_->SyncAll();
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->bodies.size();
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, const Query& q, bool all) {
    std::vector<RaycastHit> out;
    Vector3 dir = ray.direction.normalized();
    if (!IsFinite(ray.origin) || dir == Vector3::zero() || !(q.maxDistance > 0))
        return out;
    if (autoSyncTransforms)
        impl_->SyncAll();
    // Bullet needs a finite end point, so an unbounded ray is cut to just past the farthest
    // bounds. This reads the broadphase, so it must follow the sync.
    float length = std::min(q.maxDistance, impl_->Reach(ray.origin));
    Filter f = impl_->MakeFilter(q, queriesHitTriggers);
    f.skipContaining = true;
    f.start = ray.origin;
    RayCollector collector(f, all);
    Vector3 to = ray.origin + dir * length;
    impl_->world.rayTest(ToBt(ray.origin), ToBt(to), collector);
    // Even when only the nearest is wanted, the collector may hold several bodies. Equal fractions
    // go to the collider registered earlier.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& x, const auto& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.body->index < y.body->index;
    });
    for (const auto& h : collector.hits) {
        // The fraction is relative to the cast length: 0.2 of a length of 50 is distance 10.
        float distance = h.fraction * length;
        if (distance > q.maxDistance)
            continue;
        out.push_back({h.body->collider, ray.origin + dir * distance, h.normal, distance});
        if (!all)
            break;
    }
    return out;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, const Query& q, RaycastHit& hit) {
    Vector3 dir = ray.direction.normalized();
    if (!IsFinite(ray.origin) || dir == Vector3::zero() || !(q.maxDistance > 0) || !(radius > 0) ||
        !std::isfinite(radius))
        return false;
    if (autoSyncTransforms)
        impl_->SyncAll();
    // Colliders the sphere already touches where it starts are not reported.
    std::vector<Collider*> touching =
        Overlap(ray.origin, radius, {0, Physics::AllLayers, q.triggers}, false);
    std::unordered_set<const Body*> excluded;
    for (Collider* c : touching)
        excluded.insert(impl_->byCollider.at(c));
    float length = std::min(q.maxDistance, impl_->Reach(ray.origin) + radius);
    Filter f = impl_->MakeFilter(q, queriesHitTriggers);
    f.excluded = &excluded;
    SweepCollector sweep(f);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + dir * length));
    impl_->world.convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.body)
        return false;
    hit.collider = sweep.body->collider;
    hit.point = sweep.point;
    hit.normal = sweep.normal;
    hit.distance = sweep.m_closestHitFraction * length;
    return true;
}

// Tests a temporary sphere that is never added to the world; q.maxDistance plays no part. Results
// come in registration order, so firstOnly gives the earliest registered collider touched, not the
// nearest.
std::vector<Collider*> PhysicsWorld::Overlap(Vector3 center, float radius, const Query& q,
                                             bool firstOnly) {
    std::vector<Collider*> out;
    if (!IsFinite(center) || !(radius > 0) || !std::isfinite(radius))
        return out;
    if (autoSyncTransforms)
        impl_->SyncAll();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Filter f = impl_->MakeFilter(q, queriesHitTriggers);
    ContactCollector contacts(f);
    impl_->world.contactTest(&probe, contacts);
    SortByRegistration(contacts.found);
    for (Body* b : contacts.found) {
        out.push_back(b->collider);
        if (firstOnly)
            break;
    }
    return out;
}

}  // namespace engine
