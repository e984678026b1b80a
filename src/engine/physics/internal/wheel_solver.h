#pragma once

#include <vector>

#include "engine/physics/internal/body_proxy.h"

namespace busline {

/// Works out what the ground does to a vehicle through its springs and tyres in one step.
///
/// Forces taken from the speeds at the start of a step overshoot at 50 Hz, and a parked vehicle would shiver or
/// creep. So the wheels are solved together, as impulses, against the speeds at the end of the step.
class WheelSolver {
public:
    explicit WheelSolver(const PhysicsWorld& world) : world(world) {}

    void Step(BodyProxy& body, float stepLength);

private:
    /// One direction in which the ground can push at one wheel.
    struct Axis {
        Vec3 direction;
        Vec3 lever;        ///< The torque of a unit force.
        Vec3 spin;         ///< The change of angular velocity for a unit impulse.
        float compliance;  ///< The change of speed along it for a unit impulse.
    };

    /// A wheel on the ground.
    struct Patch {
        WheelCollider* wheel;
        Axis side;
        Axis normal;
        Axis forward;
        float springImpulse;   ///< What the spring would give if the body stood still.
        float springSoftness;  ///< The closing speed that adds a unit impulse to that.
        float sideSoftness;    ///< The sliding speed that the tyre allows for a unit impulse.
        float grip;
    };

    void ShareWeight(const BodyProxy& body);
    void FindGround(WheelCollider& wheel, float weight, LayerMask layers);
    Axis AxisAt(Vec3 point, Vec3 direction) const;
    float SpeedAlong(const Axis& axis) const;
    void Push(const Axis& axis, float impulse);
    void SolveSpring(const Patch& patch);
    void SolveTyre(const Patch& patch);
    void Report(const Patch& patch) const;
    void Roll(WheelCollider& wheel) const;

    const PhysicsWorld& world;
    const btRigidBody* rigid = nullptr;
    float step = 0;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    std::vector<Vec2> offsets;
    std::vector<float> weights;
    std::vector<Patch> patches;
};

}  // namespace busline
