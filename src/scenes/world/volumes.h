#pragma once

#include "engine/physics/collider.h"

namespace busline {

/// A solid box that fills `bounds`, in the object's own frame.
void AddHull(SceneObject& object, const Bounds& bounds);
void AddTriggerAround(SceneObject& object, Vec3 size, Vec3 center = Vec3{0});
/// A trigger that stands on the object.
void AddTriggerBox(SceneObject& object, Vec3 size);

}  // namespace busline
