/*
 * Makes a bus model drivable by adding a rigid body and hull, the wheel colliders, the driver's
 * inputs, gearbox and engine, and the effects on body and shadow. Springs, dampers and brakes
 * scale with the mass in the tuning row, so a heavy bus sits and stops much like a light one. The
 * model must already have its `CarController`, and its wheels must match those of the art by
 * index.
 */
#include "scenes/vehicles/bus_chassis.h"

#include "kits/vehicle/addons/body_tilt.h"
#include "kits/vehicle/addons/contact_shadow.h"
#include "kits/vehicle/addons/wheel_model.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

/// In the order of `art::BusKind`.
constexpr BusTuning kTunings[] = {
    {.mass = 9500, .torque = 720, .topSpeed = 90, .maxSteerAngle = 42, .tank = 60},
    {.mass = 7500, .torque = 540, .topSpeed = 84, .maxSteerAngle = 48, .tank = 80},
    {.mass = 12000, .torque = 1020, .topSpeed = 98, .maxSteerAngle = 45, .tank = 110},
};

/// Lower than a real bus's, so that its tyres slide before it tips.
constexpr float kCenterOfMassHeight = 0.85f;
/// For each kilogram of the bus, at each wheel.
constexpr float kSpringPerMass = 24;
constexpr float kDamperPerMass = 2;
constexpr float kBrakingPerMass = 1.45f;
constexpr float kSuspensionDistance = 0.28f;
constexpr float kWheelMass = 110;
/// More than the front's, so that at the limit the bus runs wide and never spins.
constexpr float kRearSidewaysGrip = 1.25f;

CarController::Wheel AddWheel(SceneObject& root, SceneObject& model, const art::WheelArt& art, float busMass) {
    // The front wheels steer and the others are driven.
    const bool isFront = art.center.z > 0;
    WheelCollider& wheel = root.AddChild("WheelCollider", art.center).Add<WheelCollider>();
    wheel.radius = art.radius;
    wheel.mass = kWheelMass;
    wheel.suspensionDistance = kSuspensionDistance;
    // For the bus of 9500 kg the spring is 24 * 9500 = 228000 and the damper 19000.
    wheel.spring = kSpringPerMass * busMass;
    wheel.damper = kDamperPerMass * busMass;
    if (!isFront) wheel.sidewaysGrip = kRearSidewaysGrip;
    model.Add<WheelModel>().wheel = wheel;
    return {.collider = wheel, .steers = isFront, .isDriven = !isFront};
}

}  // namespace

// A new kind needs a row at its own index.
const BusTuning& TuningOf(art::BusKind kind) { return kTunings[static_cast<int>(kind)]; }

void AddBusChassis(const BusModel& bus, art::BusKind kind) {
    const BusTuning& tuning = TuningOf(kind);
    const art::BusArt& art = *bus.art;
    SceneObject& root = *bus.root;

    RigidBody& body = root.Add<RigidBody>();
    body.SetMass(tuning.mass);
    body.SetCenterOfMass({0, kCenterOfMassHeight, 0});
    AddHull(root, art.collisionBox);

    for (size_t i = 0; i < art.wheels.size(); ++i)
        bus.car->wheels.push_back(AddWheel(root, *bus.wheels[i], art.wheels[i], tuning.mass));
    bus.car->topSpeed = tuning.topSpeed;
    bus.car->maxSteerAngle = tuning.maxSteerAngle;
    // The radius turns a braking force into a torque: 9500 kg and a radius of 0.5 give 1.45 * 9500
    // * 0.5 = 6887.5. The first wheel's radius stands for them all.
    bus.car->brakeTorque = kBrakingPerMass * tuning.mass * art.wheels[0].radius;
    root.Add<DriverInputs>();
    root.Add<Gearbox>();
    root.Add<VehicleEngine>().maxTorque = tuning.torque;
    bus.body->Add<BodyTilt>();
    bus.shadow->Owner().Add<ContactShadow>().shadow = bus.shadow;
}

}  // namespace busline
