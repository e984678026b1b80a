/*
 * Finds the orbit that a camera controller steers, and supplies small helpers for touches, speed
 * and angles.
 */
#include "game/bus/cameras/follow_camera_controller.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {

bool FollowCameraController::FindOrbital() {
    if (!virtualCam) virtualCam = Owner().Get<VirtualCamera>();
    if (virtualCam) orbital = virtualCam->Owner().Get<OrbitalFollow>();
    return orbital;
}

bool FollowCameraController::RequireOrbital(std::string_view controller, std::string_view noCameraMessage) {
    if (FindOrbital()) return true;
    // FindOrbital has filled in `virtualCam` if it could, so whether that is empty now tells which
    // of the two parts is missing.
    Log::Error("[{}] {}", controller,
               virtualCam ? "The virtual camera has no orbital follow component." : noCameraMessage);
    return false;
}

std::optional<Touch> OnlyTouch() {
    return Input::Touches().size() == 1 ? std::optional{Input::Touches().front()} : std::nullopt;
}

Vec2 ScreenFraction(Vec2 pixel) { return pixel / Vec2{screen->size}; }

RigidBody* PlayerBody() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    return car ? car->Owner().GetInChildren<RigidBody>() : nullptr;
}

float ForwardSpeed(const RigidBody& body) { return body.Owner().InverseTransformDirection(body.Velocity()).z; }

// From 350 to 10 in steps of 5 the heading goes 355, 360, 365 and then lands on 10, so it may
// leave the range from 0 to 360 on the way.
float TurnTowards(float heading, float target, float maxStep) {
    const float turn = DeltaAngle(heading, target);
    return std::abs(turn) <= maxStep ? target : heading + Sign(turn) * maxStep;
}

}  // namespace busline
