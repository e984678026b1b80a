#pragma once

#include "art/city/plan/road_network.h"
#include "kits/traffic/traffic_car.h"
#include "scenes/world/volumes.h"

namespace busline {

/// Holds the traffic of one lane while it is active. `line` is in the middle of the lane, in the parent's frame.
inline SceneObject& AddStopLine(SceneObject& parent, const Pose& line) {
    SceneObject& stop = parent.AddChild(Civis::kStopName, line.position, line.rotation);
    stop.SetLayer(Civis::kStopLineLayer);
    AddTriggerAround(stop, {2 * art::kLaneOffset, 3, 0.1f}, kUp);
    return stop;
}

}  // namespace busline
