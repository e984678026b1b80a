#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace busline {

/// A sprung wheel with a tyre, under a `RigidBody`. Its object marks the hub of the vehicle at rest.
class WheelCollider : public Component {
public:
    struct Contact {
        Ref<Collider> ground;
        Vec3 point;
        Vec3 normal;
        float load;          ///< Newtons.
        float forwardSlip;   ///< 0 while rolling; towards 1 spinning, towards -1 locked.
        float sidewaysSlip;  ///< The tangent of the slip angle.
    };

    float radius = 0.5f;
    float mass = 20;
    float suspensionDistance = 0.3f;
    float spring = 35000;   ///< N/m.
    float damper = 4500;    ///< N·s/m.
    float forwardGrip = 1;  ///< Friction coefficients.
    float sidewaysGrip = 1;

    float motorTorque = 0;  ///< N·m.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Positive turns right.

    bool IsGrounded() const { return GroundContact().has_value(); }
    const std::optional<Contact>& GroundContact() const;
    float Rpm() const;
    /// Where to draw the wheel: sprung, steered and rolled.
    Pose WheelPose() const;
};

}  // namespace busline
