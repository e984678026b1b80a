/*
 * Places the spawn point, and gathers the reset points under one parent, each with the tag and the
 * component that mark it.
 */
#include "scenes/maps/map_markers.h"

#include "game/bus/reset/reset_point.h"
#include "game/shell/placement/spawn_point.h"

namespace busline {

void AddBusMarkers(Scene& scene, const Pose& spawn, std::span<const Pose> resetPoses) {
    scene.Create("SpawnPoint", spawn.position, spawn.rotation).Add<SpawnPoint>();
    SceneObject& resets = scene.Create("ResetPoints");
    for (const Pose& pose : resetPoses) {
        // The number is read before the child is added, so the names run from "SP 0".
        SceneObject& marker =
            resets.AddChild(fmt::format("SP {}", resets.Children().size()), pose.position, pose.rotation);
        marker.SetTag(kResetPointTag);
        marker.Add<ResetPoint>();
    }
}

}  // namespace busline
