#pragma once

#include "engine/ui/canvas.h"
#include "scenes/driving/cameras.h"

namespace busline {

/// Result screens and the loading panel go above it.
inline constexpr int kHudSortOrder = 10;

/// The parts of the driving screen. Each object is named like its field, with a capital: "Accelerator", "SteerLeft".
/// The top left is kept free for the minimap and the top middle for the next stop.
struct DrivingHud {
    Canvas* canvas = nullptr;
    SceneObject* controls = nullptr;  ///< Everything but the pause button and its panel; tagged `kHudTag`.

    SceneObject* steering = nullptr;  ///< Holds the controls of all three modes.
    SceneObject* steeringWheel = nullptr;
    SceneObject* steerLeft = nullptr;
    SceneObject* steerRight = nullptr;
    SceneObject* accelerator = nullptr;
    SceneObject* brake = nullptr;
    SceneObject* drive = nullptr;
    SceneObject* reverse = nullptr;

    SceneObject* engine = nullptr;
    SceneObject* enginePrompt = nullptr;
    SceneObject* horn = nullptr;
    SceneObject* changeHorn = nullptr;
    SceneObject* lights = nullptr;
    SceneObject* wipers = nullptr;

    SceneObject* tools = nullptr;  ///< The row under the coins, which grows to the left as buttons are added.
    SceneObject* camera = nullptr;
    SceneObject* reset = nullptr;
    SceneObject* pause = nullptr;
    SceneObject* pausePanel = nullptr;
};

DrivingHud AddDrivingHud(Scene& scene, SceneObject& bus, const DrivingCameras& cameras);

}  // namespace busline
