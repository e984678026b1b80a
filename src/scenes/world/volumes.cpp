/*
 * Gives scene objects box colliders, solid or trigger; both trigger helpers share one path.
 */
#include "scenes/world/volumes.h"

#include "engine/core/scene_object.h"

namespace busline {

void AddHull(SceneObject& object, const Bounds& bounds) {
    BoxCollider& hull = object.Add<BoxCollider>();
    hull.center = bounds.Center();
    hull.size = bounds.Size();
}

void AddTriggerAround(SceneObject& object, Vec3 size, Vec3 center) {
    BoxCollider& volume = object.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = center;
    volume.size = size;
}

// A size.y of 3 lifts the centre by 1.5, so the box rests on the origin.
void AddTriggerBox(SceneObject& object, Vec3 size) { AddTriggerAround(object, size, kUp * (size.y / 2)); }

}  // namespace busline
