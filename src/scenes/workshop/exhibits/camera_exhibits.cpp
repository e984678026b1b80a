/*
 * Sets up the workshop's camera exhibits, each with a simple bus and one way of turning the view.
 * The builders start from a camera on the bus, a chase camera or a free overlook, and add the
 * component on show to that camera's object. `CameraExhibits` hands out the table that pairs each
 * builder with its texts.
 */
#include "game/bus/cameras/variants/look_around.h"
#include "game/bus/cameras/variants/touch_looks.h"
#include "game/bus/cameras/variants/turn_assist.h"
#include "scenes/workshop/exhibits/exhibits.h"
#include "scenes/workshop/simple_bus.h"

namespace busline::workshop {
namespace {

// The camera is made by the stand and then parented to the bus, so it travels with it.
SceneObject& AddRoofCamera(const Stand& stand) {
    SceneObject& bus = AddSimpleBus(stand).Owner();
    SceneObject& camera = stand.Overlook({0, 5.5f, -6}, {0, 3, 20}).Owner();
    camera.SetParent(&bus);
    return camera;
}

SceneObject& AddOrbitCamera(const Stand& stand) { return AddChaseCamera(stand, AddSimpleBus(stand).Owner()).Owner(); }

void BuildTouchLook(const Stand& stand) { AddRoofCamera(stand).Add<Vero_TouchFreeLook>(); }

void BuildLookAround(const Stand& stand) {
    SceneObject& camera = AddRoofCamera(stand);
    camera.Add<PanTiltAim>();
    // `LookAround` is given the `VirtualCamera` that already sits on this object from `Overlook`.
    camera.Add<LookAround>().virtualCam = camera.Get<VirtualCamera>();
}

void BuildSwipeLook(const Stand& stand) { AddOrbitCamera(stand).Add<CameraSwipeLook>(); }

void BuildFreeLookRig(const Stand& stand) {
    VirtualCamera& camera = stand.Overlook();
    camera.follow = AddSimpleBus(stand).Owner();
    // The vertical range below starts at 0 and spans the difference of the tilt limits: limits of
    // -10 and 60 would give 0 to 70.
    auto& rig = camera.Owner().Add<FreeLookRig>();
    // The controller turns both axes alike, so the vertical one counts in degrees here.
    rig.vertical = {.value = 15, .min = 0, .max = rig.highestTilt - rig.lowestTilt};
    camera.Owner().Add<TouchFreeLookController>().freeLookCam = rig;
}

void BuildTurnAssist(const Stand& stand) { AddOrbitCamera(stand).Add<Vero_BackCamTurnAssist>(); }

constexpr Exhibit kExhibits[]{
    {"Touch look", "touch_app", "Drag anywhere but on a control to turn the head.", BuildTouchLook},
    {"Look around", "visibility", "Drag from the upper middle of the screen. The view drifts back.", BuildLookAround},
    {"Swipe look", "swipe", "Swipe across the middle of the screen to swing round the bus.", BuildSwipeLook},
    {"Free-look rig", "360", "Drag to circle the bus and to rise over it.", BuildFreeLookRig},
    {"Turn assist", "videocam", "Drive a curve: the camera leans into it.", BuildTurnAssist},
};

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const Exhibit> CameraExhibits() { return kExhibits; }

}  // namespace busline::workshop
