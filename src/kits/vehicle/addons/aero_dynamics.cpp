/*
 * Applies drag and downforce to the car in every physics step and sets it upright once it has lain
 * overturned and almost still for long enough. Both resets end in Put, which also restarts the
 * timer.
 */
#include "kits/vehicle/addons/aero_dynamics.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kOverturnedAngle = 60;
constexpr float kRestingSpeed = 1.5f;
constexpr float kManualLift = 3;
constexpr float kRoadLift = 1.5f;
constexpr float kRayHeadroom = 10;
constexpr float kRayLength = 100;

}  // namespace

void Ostrel_AeroDynamics::OnPhysicsStep() {
    RigidBody* body = Car() ? Car()->Body() : nullptr;
    if (!body) return;
    const Vec3 up = body->Owner().Up();
    const float speed = Length(body->Velocity());
    // Both forces grow with the square of the speed. The downforce acts along the car's own axis,
    // not the world's.
    body->AddForce(-speed * (drag * body->Velocity() + downforce * speed * up));

    const bool isStranded = autoReset && speed < kRestingSpeed && Angle(up, kUp) > kOverturnedAngle;
    // The time must be unbroken: one step of faster movement starts the count again.
    autoResetTimer = isStranded ? autoResetTimer + Time::Delta() : 0;
    if (autoResetTimer > autoResetTime) ManualReset();
}

void Ostrel_AeroDynamics::ManualReset() {
    if (Car()) Put(Car()->Owner().Position() + kUp * kManualLift, kUp);
}

void Ostrel_AeroDynamics::ManualResetOnRoad() {
    if (!Car()) return;
    const SceneObject& vehicle = Car()->Owner();
    // Starting 10 m up, the ray also finds a road that the car has sunk beneath, and it reaches 90
    // m below the car.
    const auto below =
        Physics::Raycast(vehicle.Position() + kUp * kRayHeadroom, -kUp, kRayLength, {.ignored = &vehicle});
    if (!below || !below->collider->Owner().HasTag(kRoadTag)) return ManualReset();
    Put(below->point + kUp * kRoadLift, below->normal);
}

void Ostrel_AeroDynamics::Put(Vec3 position, Vec3 up) {
    SceneObject& vehicle = Car()->Owner();
    // Only the heading survives; pitch and roll give way to the tilt of the new up direction.
    vehicle.SetPose({position, Quat{kUp, up} * Yaw(Heading(vehicle.Forward()))});
    if (RigidBody* body = Car()->Body()) body->Halt();
    autoResetTimer = 0;
}

}  // namespace busline
