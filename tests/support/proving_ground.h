#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"

/// Plain solids and vehicles for tests of what moves.
namespace busline {

BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation = kNoRotation);
/// A wide slab whose top passes through the origin and climbs along z by `gradient` (0.1 is 10 %).
BoxCollider& AddGround(float gradient = 0);
/// How something stands on that slab at the origin.
Pose OnGround(float gradient);
/// A dynamic cube of one metre.
RigidBody& AddCrate(Vec3 center);
/// A four-wheeled box of 1200 kg without a driver. Its first two wheels are the front ones.
RigidBody& AddCart(const Pose& pose);

}  // namespace busline
