#include "engine/physics/internal/wheel_solver.h"

#include "engine/physics/internal/physics_world.h"

namespace busline {
namespace {

constexpr int kIterations = 5;
constexpr float kGravityPull = -Physics::kGravity.y;
/// Side force for each unit of load and radian of slip.
constexpr float kCorneringStiffness = 9;
/// In shares of the wheel's weight. With the next, it lifts a wheel onto a kerb without launching the vehicle.
constexpr float kHardestSpring = 4;
constexpr float kBumpStopDamping = 40;  ///< N·s/m for each kilogram carried.
/// No wheel carries less than this part of an even share, wherever the centre of mass lies.
constexpr float kLeastShare = 0.1f;
/// The cosine of the steepest face that a tyre bears on; a steeper one is a step to climb.
constexpr float kSteepestGround = 0.5f;
constexpr float kAirSpinDamping = 0.5f;
/// Slip is measured against at least this speed, so that it stays finite at rest.
constexpr float kSlipReferenceSpeed = 2;

/// The change of rim speed for a unit impulse at the rim of a solid disc.
float RimCompliance(const WheelCollider& wheel) { return 2 / std::max(wheel.mass, 1.0f); }

}  // namespace

void WheelSolver::Step(BodyProxy& body, float stepLength) {
    step = stepLength;
    rigid = &body.rigid;
    body.component.WakeUp();
    const btVector3 acceleration = rigid->getGravity() + rigid->getTotalForce() * rigid->getInvMass();
    velocity = FromBullet(rigid->getLinearVelocity() + acceleration * step);
    angularVelocity =
        FromBullet(rigid->getAngularVelocity() + rigid->getInvInertiaTensorWorld() * rigid->getTotalTorque() * step);

    ShareWeight(body);
    patches.clear();
    const LayerMask layers = world.CollidesWith(body.Owner().GetLayer());
    for (size_t i = 0; i < body.wheels.size(); ++i) {
        WheelCollider& wheel = *body.wheels[i];
        wheel.previous = wheel.current;
        wheel.current.steer = wheel.steerAngle;
        if (body.isKinematic) continue;
        wheel.rimSpeed += wheel.motorTorque / wheel.radius * step * RimCompliance(wheel);
        FindGround(wheel, weights[i], layers);
    }
    if (body.isKinematic) return;

    for (int pass = 0; pass < kIterations; ++pass) {
        for (const Patch& patch : patches) SolveSpring(patch);
        for (const Patch& patch : patches) SolveTyre(patch);
    }
    for (WheelCollider* wheel : body.wheels) Roll(*wheel);
    for (const Patch& patch : patches) {
        const Vec3 force = patch.wheel->impulse / step;
        const Vec3 total =
            patch.side.direction * force.x + patch.normal.direction * force.y + patch.forward.direction * force.z;
        body.rigid.applyForce(ToBullet(total),
                              ToBullet(patch.wheel->contact->point) - rigid->getCenterOfMassPosition());
        Report(patch);
    }
}

/// The most even shares that balance the body about its centre of mass.
void WheelSolver::ShareWeight(const BodyProxy& body) {
    const Pose frame = FromBullet(rigid->getWorldTransform());
    const auto count = static_cast<float>(body.wheels.size());
    offsets.clear();
    Vec2 middle{0};
    for (const WheelCollider* wheel : body.wheels) {
        offsets.push_back(ToPlan(Inverse(frame.rotation) * (wheel->Owner().Position() - frame.position)));
        middle += offsets.back() / count;
    }
    glm::mat2 spread{1e-3f};  // Wheels in one line have none across it.
    for (const Vec2 offset : offsets) spread += glm::outerProduct(offset - middle, offset - middle);
    const Vec2 slope = glm::inverse(spread) * -middle;

    weights.clear();
    for (const Vec2 offset : offsets) {
        weights.push_back(body.mass * kGravityPull *
                          std::max(1 / count + Dot(slope, offset - middle), kLeastShare / count));
    }
}

void WheelSolver::FindGround(WheelCollider& wheel, float weight, LayerMask layers) {
    const Pose hub = wheel.Owner().WorldPose();
    const Vec3 up = hub.rotation * kUp;
    const float travel = std::max(wheel.suspensionDistance / 2, 0.01f);
    const auto hit =
        world.index.RaycastScenery(hub.position + up * wheel.radius, -up, 2 * wheel.radius + travel, layers);
    if (!hit) {
        wheel.contact.reset();
        wheel.impulse = Vec3{0};
        wheel.current.lift = -travel;
        wheel.rimSpeed *= 1 - kAirSpinDamping * step;
        return;
    }

    const float lift = 2 * wheel.radius - hit->distance;
    const Vec3 normal = Dot(hit->normal, up) > kSteepestGround ? hit->normal : up;
    const Vec3 side = Normalized(ProjectOnPlane(hub.rotation * Yaw(wheel.steerAngle) * kRight, normal));
    wheel.current.lift = std::min(lift, wheel.radius / 2);
    wheel.contact = WheelCollider::Contact{hit->collider, hit->point, normal, 0, 0, 0};

    const float spring = std::max(wheel.spring, weight / travel);
    const float damper = wheel.damper + (lift > travel ? kBumpStopDamping * weight / kGravityPull : 0);
    Patch patch{.wheel = &wheel,
                .side = AxisAt(hit->point, side),
                .normal = AxisAt(hit->point, normal),
                .forward = AxisAt(hit->point, Cross(side, normal)),
                .springImpulse = std::min(weight + spring * lift, kHardestSpring * weight) * step,
                .springSoftness = 1 / (step * (spring * step + damper)),
                .sideSoftness = 0,
                .grip = hit->collider->grip};
    const float rollingSpeed = std::abs(Dot(FromBullet(rigid->getLinearVelocity()), patch.forward.direction));
    patch.sideSoftness = rollingSpeed / (kCorneringStiffness * wheel.sidewaysGrip * weight * step + 1e-3f);
    patches.push_back(patch);

    // Starting from the last step's answer, a few passes are enough, and at rest the error dies away altogether.
    Push(patch.side, wheel.impulse.x);
    Push(patch.normal, wheel.impulse.y);
    Push(patch.forward, wheel.impulse.z);
}

WheelSolver::Axis WheelSolver::AxisAt(Vec3 point, Vec3 direction) const {
    const Vec3 lever = Cross(point - FromBullet(rigid->getCenterOfMassPosition()), direction);
    const Vec3 spin = FromBullet(rigid->getInvInertiaTensorWorld() * ToBullet(lever));
    return {direction, lever, spin, rigid->getInvMass() + Dot(lever, spin)};
}

float WheelSolver::SpeedAlong(const Axis& axis) const {
    return Dot(velocity, axis.direction) + Dot(angularVelocity, axis.lever);
}

void WheelSolver::Push(const Axis& axis, float impulse) {
    velocity += axis.direction * (impulse * rigid->getInvMass());
    angularVelocity += axis.spin * impulse;
}

void WheelSolver::SolveSpring(const Patch& patch) {
    float& impulse = patch.wheel->impulse.y;
    const float error = SpeedAlong(patch.normal) + patch.springSoftness * (impulse - patch.springImpulse);
    const float wanted = std::max(0.0f, impulse - error / (patch.normal.compliance + patch.springSoftness));
    Push(patch.normal, wanted - impulse);
    impulse = wanted;
}

void WheelSolver::SolveTyre(const Patch& patch) {
    WheelCollider& wheel = *patch.wheel;
    Vec3& impulse = wheel.impulse;
    const float sideError = SpeedAlong(patch.side) + patch.sideSoftness * impulse.x;
    float side = impulse.x - sideError / (patch.side.compliance + patch.sideSoftness);

    // The brake gives what would hold both wheel and body still, as far as it can; the tyre then matches their speeds.
    const float rim = RimCompliance(wheel);
    const float groundSpeed = SpeedAlong(patch.forward) - patch.forward.compliance * impulse.z;
    const float mostBrake = std::abs(wheel.brakeTorque) / wheel.radius * step;
    const float brake = Clamp(-groundSpeed / patch.forward.compliance - wheel.rimSpeed / rim, -mostBrake, mostBrake);
    float forward = (wheel.rimSpeed + rim * brake - groundSpeed) / (patch.forward.compliance + rim);

    const float demand =
        Length(Vec2{side / std::max(wheel.sidewaysGrip, 1e-3f), forward / std::max(wheel.forwardGrip, 1e-3f)});
    const float available = impulse.y * patch.grip;
    if (demand > available) {
        side *= available / demand;
        forward *= available / demand;
    }
    Push(patch.side, side - impulse.x);
    Push(patch.forward, forward - impulse.z);
    impulse.x = side;
    impulse.z = forward;
}

void WheelSolver::Roll(WheelCollider& wheel) const {
    const float rim = RimCompliance(wheel);
    wheel.rimSpeed =
        MoveTowards(wheel.rimSpeed - rim * wheel.impulse.z, 0, rim * std::abs(wheel.brakeTorque) / wheel.radius * step);
    wheel.previous.roll = Repeat(wheel.previous.roll, 360);
    wheel.current.roll = wheel.previous.roll + wheel.rimSpeed / wheel.radius * step * kRadToDeg;
}

void WheelSolver::Report(const Patch& patch) const {
    WheelCollider& wheel = *patch.wheel;
    const float groundSpeed = SpeedAlong(patch.forward);
    const float reference = std::max(std::abs(groundSpeed), kSlipReferenceSpeed);
    wheel.contact->load = wheel.impulse.y / step;
    wheel.contact->forwardSlip =
        (std::abs(wheel.rimSpeed) - std::abs(groundSpeed)) / std::max(reference, std::abs(wheel.rimSpeed));
    wheel.contact->sidewaysSlip = SpeedAlong(patch.side) / reference;
}

}  // namespace busline
