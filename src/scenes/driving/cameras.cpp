/*
 * Builds the main camera and the three virtual cameras of a drive. The follow and overhead cameras
 * orbit the bus from a separate rig, while the inside one hangs under the driver's eye. The
 * controllers and the switcher are added to the rig once the cameras exist, and are then given the
 * cameras that they steer.
 */
#include "scenes/driving/cameras.h"

#include "engine/audio/audio_source.h"
#include "game/bus/cameras/boarding_camera_animator.h"
#include "kits/camera_rig/camera_brain.h"
#include "kits/camera_rig/obstacle_avoider.h"

namespace busline {
namespace {

struct Orbit {
    const char* name;
    const char* tag;
    // Becomes the orbit's `followOffset`: a negative z lies behind the bus.
    Vec3 offset;
    // The point to look at, from the bus: the follow camera aims 3.35 up and 1 ahead.
    Vec3 focus;
    float fieldOfView;
};

// The switcher knows a camera by its name, and the first drive's intro by its tag.
constexpr Orbit kFollow{"Follow Camera", "BackCam", {0, 6.6f, -15.4f}, {0, 3.35f, 1}, 54};
constexpr Orbit kOverhead{"Overhead Camera", "TopCam", {0, 27, -15}, {0, 0, 3.5f}, 52};

VirtualCamera& AddOrbit(SceneObject& rig, SceneObject& bus, const Orbit& orbit) {
    SceneObject& object = rig.AddChild(orbit.name);
    object.SetTag(orbit.tag);
    auto& camera = object.Add<VirtualCamera>();
    camera.follow = bus;
    camera.focusOffset = orbit.focus;
    camera.fieldOfView = orbit.fieldOfView;
    camera.nearClip = 0.4f;
    object.Add<OrbitalFollow>().followOffset = orbit.offset;
    object.Add<ObstacleAvoider>();
    return camera;
}

// Takes its place from its parent, so it needs neither an orbit nor an obstacle avoider. The near
// plane is closer than the orbits' 0.4, since the cab's surfaces are within reach of the eye.
VirtualCamera& AddInside(SceneObject& bus, SceneObject& driverEye) {
    SceneObject& object = driverEye.AddChild("Inside Camera", Vec3{0}, Euler(9, -5, 0));
    object.SetTag("InsideCam");
    auto& camera = object.Add<VirtualCamera>();
    camera.follow = bus;
    camera.fieldOfView = 66;
    camera.nearClip = 0.12f;
    return camera;
}

}  // namespace

Camera& AddMainCamera(Scene& scene) {
    SceneObject& object = scene.Create("Main Camera");
    object.SetTag(kMainCameraTag);
    object.Add<AudioListener>();
    object.Add<CameraBrain>();
    return object.Add<Camera>();
}

DrivingCameras AddDrivingCameras(Scene& scene, SceneObject& bus, SceneObject& driverEye) {
    // The controllers sit on the rig because the switcher deactivates the cameras that it is not showing.
    SceneObject& rig = scene.Create("Camera Rig");
    rig.SetTag("followCam");
    // Members are initialised in the order written, so the main camera is made before the virtual
    // ones.
    const DrivingCameras cameras{.main = &AddMainCamera(scene),
                                 .follow = &AddOrbit(rig, bus, kFollow),
                                 .overhead = &AddOrbit(rig, bus, kOverhead),
                                 .inside = &AddInside(bus, driverEye),
                                 .followController = &rig.Add<SmartBusCameraController>(),
                                 .overheadController = &rig.Add<BusCameraController>(),
                                 .switcher = &rig.Add<CameraSwitcher>()};

    // The inside camera has no controller here; these two each get the camera of their own name.
    cameras.followController->virtualCam = cameras.follow;
    cameras.overheadController->virtualCam = cameras.overhead;
    cameras.overheadController->maxVerticalAngle = 75;

    auto& boarding = rig.Add<BoardingCameraAnimator>();
    boarding.virtualCam = cameras.follow;
    // The animator works on the same camera as the follow controller, so it is given that
    // controller as well.
    boarding.smartCameraController = cameras.followController;
    boarding.leftRotationAmount = -45;  // The doors are on the left, where the orbit's bias is positive.
    return cameras;
}

}  // namespace busline
