/*
 * Each physics step turns the driver's inputs into a steering angle, a motor torque and a brake
 * torque for each wheel. The parts are looked up once on creation. Steering narrows with speed,
 * drive comes from the engine through the gearbox, and braking is limited by the grip under each
 * tyre.
 */
#include "kits/vehicle/car_controller.h"

#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

constexpr float kGovernorBand = 3;  ///< km/h.
constexpr float kHoldSpeed = 2;     ///< km/h.
constexpr float kIdleThrottle = 0.02f;
constexpr float kDriveWhileShifting = 0.35f;
constexpr float kRollingResistance = 0.012f;
/// The share of a tyre's grip that the foot brake may take; the rest is left for steering.
constexpr float kAntiLockShare = 0.85f;

}  // namespace

void CarController::OnCreate() {
    body = Owner().Get<RigidBody>();
    engine = AddOn<VehicleEngine>();
    gearbox = AddOn<Gearbox>();
    inputs = AddOn<DriverInputs>();
    lights = AddOn<VehicleLights>();

    Bounds hubs;
    for (const Wheel& wheel : wheels) hubs.Include(Owner().InverseTransformPoint(wheel.collider->Owner().Position()));
    // The wheelbase is the length between the foremost and rearmost hubs in the vehicle's own
    // space. It is measured once, so wheels moved later do not change it.
    wheelbase = hubs.Size().z;
    if (isPlayerVehicle) VehicleSceneManager::SetActivePlayerVehicle(this);
}

float CarController::Speed() const { return body ? Dot(body->Velocity(), Owner().Forward()) * kKmhPerMps : 0; }

float CarController::SteeringLock() const {
    const float speed = Speed() / kKmhPerMps;
    // Turning at radius r takes v² / r, which limits the angle to atan(wheelbase * acceleration /
    // v²). With a 6 m wheelbase at 10 m/s that is atan(36 / 100), about 20 degrees. At a
    // standstill `atan2` gives 90, and `maxSteerAngle` takes over.
    return std::min(maxSteerAngle, std::atan2(wheelbase * maxCorneringAcceleration, speed * speed) * kRadToDeg);
}

float CarController::DrivenWheelRpm() const {
    float sum = 0;
    for (const Wheel& wheel : wheels) sum += wheel.isDriven ? wheel.collider->Rpm() : 0;
    // Counting at least one wheel gives 0 rather than a division by zero when none is driven.
    return sum / static_cast<float>(std::max<ptrdiff_t>(1, std::ranges::count_if(wheels, &Wheel::isDriven)));
}

float CarController::Throttle() const {
    if (!inputs) return 0;
    const float speed = Speed();
    const float limit = speed < 0 ? topReverseSpeed : topSpeed;
    // Rolling against the gear, the throttle is what stops the vehicle.
    if (gearbox && gearbox->TotalRatio() * speed < 0) return inputs->throttle;
    // With a limit of 90 the throttle is whole up to 87 km/h, half at 88.5 and gone at 90.
    return inputs->throttle * InverseLerp(limit, limit - kGovernorBand, std::abs(speed));
}

void CarController::OnPhysicsStep() {
    if (!inputs) return;
    const float drive = DriveTorque();
    for (const Wheel& wheel : wheels) {
        if (wheel.steers) Steer(*wheel.collider);
        wheel.collider->motorTorque = wheel.isDriven ? drive : 0;
        wheel.collider->brakeTorque = BrakeTorque(wheel);
    }
}

void CarController::OnDisable() {
    for (const Wheel& wheel : wheels) {
        // Only the drive is cleared; the steering angle and brake torque keep their last values.
        if (wheel.collider) wheel.collider->motorTorque = 0;
    }
}

/// The inner wheel turns further than the outer, so that both roll about one centre.
void CarController::Steer(WheelCollider& wheel) const {
    const float slope = std::tan(inputs->steer * SteeringLock() * kDegToRad);
    const float offset = Owner().InverseTransformPoint(wheel.Owner().Position()).x;
    // With a 6 m wheelbase and a 30 degree turn to the right, a wheel 1 m right of centre turns
    // about 32.6 degrees and one 1 m left about 27.8.
    wheel.steerAngle = std::atan2(wheelbase * slope, wheelbase - offset * slope) * kRadToDeg;
}

float CarController::DriveTorque() const {
    if (!engine || !gearbox) return 0;
    // The brake takes away drive in proportion, so engine and brakes do not fight at full pedal.
    const float share = (gearbox->IsShifting() ? kDriveWhileShifting : 1) * (1 - inputs->brake);
    const auto drivenWheels = static_cast<float>(std::ranges::count_if(wheels, &Wheel::isDriven));
    // The torque is shared equally among the driven wheels.
    return engine->Torque() * gearbox->TotalRatio() * share / drivenWheels;
}

float CarController::BrakeTorque(const Wheel& wheel) const {
    const bool isParked = gearbox && gearbox->Selector() == GearSelector::P;
    const bool isPulling =
        engine && engine->isRunning && gearbox && gearbox->TotalRatio() != 0 && inputs->throttle > kIdleThrottle;
    // Park holds at any throttle. Otherwise the hold works below 2 km/h and lets go once a running
    // engine in gear gets throttle; at a total ratio of 0 the throttle does not release it.
    const bool holds = isParked || (!isPulling && std::abs(Speed()) < kHoldSpeed);
    const float pedal = brakeTorque * (holds ? 1 : inputs->brake);

    const WheelCollider& tyre = *wheel.collider;
    const auto& contact = tyre.GroundContact();
    // Off the ground there is no load to work out grip from, so the pedal's torque goes through
    // uncapped.
    if (!contact || !contact->ground) return pedal;
    const float loadTorque = contact->load * tyre.radius;
    const float gripTorque = loadTorque * tyre.forwardGrip * contact->ground->grip;
    // The handbrake acts on the wheels that don't steer and is added outside the cap, so it can
    // lock them.
    const float handbrake = wheel.steers ? 0 : 2 * brakeTorque * inputs->handbrake;
    // With a load of 10000 N, a radius of 0.5 m and grips of 1, the tyre holds 5000 N·m. A full
    // pedal of 7000 is cut to 4250, and rolling resistance adds 60.
    return std::min(pedal, gripTorque * kAntiLockShare) + handbrake + loadTorque * kRollingResistance;
}

}  // namespace busline
