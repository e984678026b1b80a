#pragma once

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/bus/cameras/bus_camera_controller.h"
#include "game/bus/cameras/camera_switcher.h"
#include "game/bus/cameras/smart_bus_camera_controller.h"

namespace busline {

struct DrivingCameras {
    Camera* main = nullptr;
    VirtualCamera* follow = nullptr;
    VirtualCamera* overhead = nullptr;
    VirtualCamera* inside = nullptr;
    /// One controller to a camera, so that none fights another over a heading.
    SmartBusCameraController* followController = nullptr;
    BusCameraController* overheadController = nullptr;
    CameraSwitcher* switcher = nullptr;
};

/// Shows whichever virtual camera is live, and listens from there.
Camera& AddMainCamera(Scene& scene);

DrivingCameras AddDrivingCameras(Scene& scene, SceneObject& bus, SceneObject& driverEye);

}  // namespace busline
