#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "kits/vehicle/driver_inputs.h"
#include "kits/vehicle/gearbox.h"
#include "kits/vehicle/vehicle_engine.h"
#include "kits/vehicle/vehicle_lights.h"

namespace busline {

/// Turns a driver's inputs into steering, drive and braking at the wheels. It sits on the object of the rigid body.
///
/// Its enabled flag is the player's control: while it is off the drive is cut and the wheels are left to others.
/// Left alone at a crawl, the vehicle holds itself on its brakes.
class CarController : public Component {
public:
    struct Wheel {
        Ref<WheelCollider> collider;
        bool steers = false;
        bool isDriven = false;
    };

    std::vector<Wheel> wheels;
    bool isPlayerVehicle = true;
    float maxSteerAngle = 42;
    float maxCorneringAcceleration = 6;  ///< m/s². The lock narrows with speed so as to ask for no more.
    float brakeTorque = 7000;            ///< N·m at each wheel.
    float topSpeed = 90;                 ///< km/h, governed.
    float topReverseSpeed = 20;

    /// km/h, negative while it backs up.
    float Speed() const;
    /// Degrees at the front wheels for full steering input at the present speed.
    float SteeringLock() const;
    float Wheelbase() const { return wheelbase; }
    float DrivenWheelRpm() const;
    /// The driver's throttle, eased off near the top speed.
    float Throttle() const;

    /// Each is nothing when the vehicle has no such part.
    RigidBody* Body() const { return body; }
    VehicleEngine* GetEngine() const { return engine; }
    Gearbox* GetGearbox() const { return gearbox; }
    DriverInputs* Inputs() const { return inputs; }
    VehicleLights* Lights() const { return lights; }

    template <class T>
    T* AddOn() const {
        return Owner().GetInChildren<T>();
    }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void Steer(WheelCollider& wheel) const;
    float DriveTorque() const;
    float BrakeTorque(const Wheel& wheel) const;

    Ref<RigidBody> body;
    Ref<VehicleEngine> engine;
    Ref<Gearbox> gearbox;
    Ref<DriverInputs> inputs;
    Ref<VehicleLights> lights;
    float wheelbase = 0;
};

}  // namespace busline
