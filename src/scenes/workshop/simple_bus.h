#pragma once

#include "game/bus/simple/player_controller.h"
#include "scenes/workshop/stand.h"

namespace busline::workshop {

/// The wheel steers at every frame, so it cannot share a bus with the arrows.
enum class Steering { Wheel, Arrows };

/// The simple bus at the origin, with its controls on the stand's canvas. It has no camera.
playerController& AddSimpleBus(const Stand& stand, Steering steering = Steering::Arrows);
/// The main camera, and a shot that orbits behind the bus.
VirtualCamera& AddChaseCamera(const Stand& stand, SceneObject& bus);

}  // namespace busline::workshop
