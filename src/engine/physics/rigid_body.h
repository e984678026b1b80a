#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace busline {

class BodyProxy;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetection { Discrete, Continuous };

/// Hands its object to the physics. The colliders on and below the object are its shape.
///
/// Moving the object by hand puts the body there. In a physics step the object stands at the body's true pose; for
/// the rest of the frame it stands between the last two steps.
class RigidBody : public Component {
public:
    float linearDamping = 0;  ///< The share of its speed that it loses each second.
    float angularDamping = 0.05f;
    bool usesGravity = true;
    bool interpolates = true;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    RigidBody();
    ~RigidBody() override;

    float Mass() const;
    void SetMass(float kilograms);
    /// A kinematic body goes where its object is put and pushes others out of the way.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    /// In the object's own frame. It is the middle of the colliders unless set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    /// About the object's own axes. It follows from mass and shape unless set.
    Vec3 Inertia() const;
    void SetInertia(Vec3 inertia);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Zeroes both velocities.
    void Halt();

    /// In world space, for the next step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Wheels wake their body at every step.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace busline
