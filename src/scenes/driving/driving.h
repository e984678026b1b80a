#pragma once

#include "scenes/driving/cameras.h"
#include "scenes/driving/hud.h"

namespace busline {

/// What the player drives with, on whichever map is loaded beside it. For the length of a builder.
struct Driving {
    SceneObject* bus = nullptr;
    DrivingCameras cameras;
    DrivingHud hud;
};

/// Makes the art and the sounds ahead of `AddDriving`. Call it while a scene is prepared; any thread may.
void PrepareDriving();

/// Adds the player's bus, its cameras and its controls.
Driving AddDriving(Scene& scene);

}  // namespace busline
