/*
 * Answers casts and overlap tests from the collider index of the physics world, after letting that
 * world catch up its colliders. Linecast goes through Raycast to SphereCast, where directions are
 * normalized, and the overlap tests wrap their volume in a temporary Bullet shape.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/physics_world.h"

namespace busline::Physics {
namespace {

const ColliderIndex& CurrentIndex() {
    PhysicsWorld& world = Engine::Get<PhysicsWorld>();
    world.CatchUpColliders();
    return world.index;
}

}  // namespace

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, const QueryFilter& filter) {
    return SphereCast(origin, 0, direction, length, filter);
}

std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
    // The direction may have any length, as SphereCast normalizes it. Equal ends give a zero
    // direction and so no hit.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, const QueryFilter& filter) {
    const Vec3 unit = Normalized(direction);
    if (unit == Vec3{0} || length <= 0) return {};
    return CurrentIndex().Cast(origin, radius, unit, length, filter);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    btSphereShape sphere{radius};
    return CurrentIndex().Overlap(sphere, {center}, filter);
}

std::vector<Collider*> OverlapBox(const Pose& pose, Vec3 size, const QueryFilter& filter) {
    // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
    btBoxShape box{ToBullet(size / 2.0f)};
    return CurrentIndex().Overlap(box, pose, filter);
}

void SetLayersCollide(Layer a, Layer b, bool collide) { Engine::Get<PhysicsWorld>().SetLayersCollide(a, b, collide); }

}  // namespace busline::Physics
