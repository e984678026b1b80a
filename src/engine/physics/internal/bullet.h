#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/component.h"
#include "engine/core/math.h"

// Bullet's algebra is the same in a left-handed world, so values cross over as they are.
namespace busline {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(pose.position)};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat{q.w(), q.x(), q.y(), q.z()}};
}

inline btDbvtVolume VolumeOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(transform, min, max);
    return btDbvtVolume::FromMM(min, max);
}

/// The `RigidBody` of a body, the `Collider` of anything else.
inline Component& ComponentOf(const btCollisionObject& object) {
    return *static_cast<Component*>(object.getUserPointer());
}

/// Broad-phase groups: only what the solver moves needs to meet anything.
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;

}  // namespace busline
