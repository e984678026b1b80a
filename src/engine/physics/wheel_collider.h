#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace busline {

/// A sprung wheel with a tyre, under a `RigidBody`. Its object marks the hub of the vehicle at rest: the spring
/// is preloaded with the wheel's share of the weight. It rolls on colliders that have no rigid body.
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
    float suspensionDistance = 0.3f;  ///< Half of it lies above the rest position.
    float spring = 35000;             ///< N/m. One too soft to unload within the travel counts as just stiff enough.
    float damper = 4500;              ///< N·s/m.
    float forwardGrip = 1;            ///< Friction coefficients.
    float sidewaysGrip = 1;

    float motorTorque = 0;  ///< N·m.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Positive turns right.

    bool IsGrounded() const { return GroundContact().has_value(); }
    const std::optional<Contact>& GroundContact() const { return contact; }
    float Rpm() const;
    void StopSpinning() { rimSpeed = 0; }
    /// Where to draw the wheel: sprung, steered and rolled.
    Pose WheelPose() const;

private:
    friend class WheelSolver;

    /// How the wheel stands at the end of a step.
    struct Stance {
        float lift = 0;  ///< Above the rest position.
        float steer = 0;
        float roll = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> body;
    std::optional<Contact> contact;
    float rimSpeed = 0;  ///< m/s.
    Vec3 impulse{0};     ///< Of the last step: sideways, normal and forward.
    Stance previous;
    Stance current;
};

}  // namespace busline
