#pragma once

#include <vector>

#include "engine/physics/wheel_collider.h"

namespace busline {

/// Rights a tall bus that leans too far while it still has wheels on the ground.
class AntiRolloverPD : public Component {
public:
    Ref<RigidBody> rb;                       ///< Its own object's when empty.
    std::vector<Ref<WheelCollider>> wheels;  ///< All below it when empty.
    float softLimit = 22;                    ///< Degrees of roll at which it takes hold,
    float releaseLimit = 16;                 ///< lets go again,
    float hardLimit = 55;                    ///< and multiplies its gain.
    float deadband = 2;
    float kpTorque = 80000;  ///< N·m a radian.
    float hardMultiplier = 2;
    float maxTorque = 90000;
    float torqueSmooth = 0.25f;
    int minGroundedWheels = 3;

    /// What it applied at the last step, about the bus's forward axis.
    float Torque() const { return prevTorque; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    float RightingTorque(float roll) const;

    bool active = false;
    float prevTorque = 0;
};

}  // namespace busline
