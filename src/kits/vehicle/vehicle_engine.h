#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// A diesel behind a torque converter: it never stalls, and it revs ahead of the wheels when pulling away.
class VehicleEngine : public VehicleAddOn {
public:
    float idleRpm = 650;
    float maxRpm = 2700;
    float converterRpm = 1500;  ///< What full throttle reaches against standing wheels.
    float maxTorque = 720;      ///< N·m.
    /// The share of `maxTorque` over the revs.
    Curve torqueCurve = Curve::Linear({{600, 0.6f}, {1200, 0.95f}, {1500, 1}, {2000, 0.95f}, {2700, 0.7f}});
    float dragTorque = 130;  ///< Engine braking at `maxRpm`.
    float crankTime = 0.8f;  ///< Seconds from the key to the first beat.

    /// Clearing it stops the engine; setting it skips the starter.
    bool isRunning = false;
    float rpm = 0;

    /// The starter begins to turn.
    Event<> Cranked;

    /// Nothing while it runs or cranks.
    void StartEngine();
    void StopEngine();
    bool IsCranking() const { return cranking.IsRunning(); }
    /// At the flywheel; negative while it holds the vehicle back.
    float Torque() const { return torque; }

private:
    void OnPhysicsStep() override;
    Routine Crank();

    RoutineHandle cranking;
    float torque = 0;
};

}  // namespace busline
