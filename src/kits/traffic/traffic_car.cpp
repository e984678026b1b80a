/*
 * Drives the car once per physics step: advance along the nodes, steer, look about on every fourth
 * step, then turn the resulting brake and speed demands into wheel torques. `Init` has to come
 * first, with `atualWay` and `myReference` set. What `Think` decides stays in `brake`, `brake2`
 * and `allowedSpeed`, and the steps up to the next look go on using it. A separate timer removes
 * cars that are stuck or far from the player.
 */
#include "kits/traffic/traffic_car.h"

#include "engine/core/core.h"

namespace busline::Civis {
namespace {

constexpr int kStepsPerBlink = 16;
constexpr int kStepsPerLook = 4;
constexpr float kJunctionBrake = 4000;
constexpr float kBrakeLightDemand = 200;
constexpr float kTorquePerPower = 30;
constexpr float kLongestStandstill = 50;
/// A turn across the traffic aims this far short of the lane's entry, which makes it square.
constexpr float kCarefulSetback = 3;
constexpr float kInterimTargetReach = 4;
constexpr float kDetourReach = 2;

constexpr float kRemovalCheckInterval = 5;
constexpr float kDefaultRemovalDistance = 200;
constexpr float kLongestStandstillInSight = 30;

constexpr float kBackingSpeed = 6;

}  // namespace

void TrafficCar::Init() {
    atualWayScript = atualWay->Get<CivisWaypointsContainer>();
    myRigidbody = Owner().Get<RigidBody>();
    myRigidbody->SetCenterOfMass(shiftCentre);
    DefineNewPath();
    // Node 0 means crossing a junction, so a new car aims at node 1 or later.
    currentNode = std::max(currentNode, 1);
    // The first step tests this distance before `Steer` measures it; left at 0, it would count as
    // a node reached.
    distanceToNode = Distance(GetNodePosition(), ReferencePoint());
    allowedSpeed = carSetting.limitSpeed;
    isDriving = true;
    status = StatusCar::transitingNormally;
    lightDirection = LightLeft && LightRight;
    for (SceneObject* lamp : {BreakLight, LightLeft, LightRight}) SetActive(lamp, false);
}

void TrafficCar::OnPhysicsStep() {
    if (isDriving && atualWayScript) MoveCar();
}

void TrafficCar::MoveCar() {
    if (status == StatusCar::bloked) return;
    Blink();
    speed = Length(myRigidbody->Velocity()) * kKmhPerMps;
    VerificaPoints();
    Steer();
    // A road found closed in this very step must skip `Think`, which would overwrite `brake2`
    // before `WorkWheels` applies it; later steps return at the top.
    if (status != StatusCar::bloked && ++iRC == kStepsPerLook) {
        iRC = 0;
        Think();
    }
    brake = isBackingOff ? 0 : std::max(brake, brake2);
    const float easing = isBackingOff ? 0 : OverSpeedBrake(speed, allowedSpeed);
    // Easing off for the road ahead lights the lamp even when the demand is small: 1 km/h too fast
    // gives 190, below the threshold of 200.
    const bool isSlowingEarly = easing > 0 && allowedSpeed < carSetting.limitSpeed;
    SetActive(BreakLight, brake > kBrakeLightDemand || isSlowingEarly);
    brake = std::max(brake, easing);
    WorkWheels();
}

void TrafficCar::Blink() {
    // The lamps switch on every 17th step.
    if (!lightDirection || ++countTimeToSignal <= kStepsPerBlink) return;
    countTimeToSignal = 0;
    toSignal = !toSignal;
    SetActive(LightLeft, toSignal && signalled == Turn::Left);
    SetActive(LightRight, toSignal && signalled == Turn::Right);
}

Vec3 TrafficCar::ReferencePoint() const {
    return myReference->TransformPoint(kForward * (carSetting.curveAdjustment / 2));
}

void TrafficCar::Steer() {
    const Vec3 reference = ReferencePoint();
    if (!detour.empty()) {
        if (Distance(detour.front(), reference) < kDetourReach) detour.erase(detour.begin());
        if (detour.empty()) RejoinLane();
    }
    // Measured after `RejoinLane`, which may have moved on to a later node.
    distanceToNode = Distance(GetNodePosition(), reference);
    if (!detour.empty()) {
        // The sideways part of the unit vector scales the lock: a target 30 degrees to the right
        // gives 0.5 * 40 = 20 degrees.
        steer = Normalized(Owner().InverseTransformDirection(detour.front() - Owner().Position())).x *
                carSetting.maxSteerAngle;
        return;
    }
    const float setback = currentNode == 0 && nodeSteerCarefully ? kCarefulSetback : 0;
    const Vec3 target = avanceNode.value_or(atualWayScript->Node(sideAtual, currentNode, setback));
    // Once this is dropped, the next step aims at the lane's entry.
    if (avanceNode && Distance(*avanceNode, reference) < kInterimTargetReach) avanceNode.reset();
    steer = Normalized(Owner().InverseTransformDirection(target - Owner().Position())).x * carSetting.maxSteerAngle;
}

/// Past the vehicle that it went round, it takes up its lane again at the first node still ahead.
void TrafficCar::RejoinLane() {
    const auto isBehind = [&](int node) {
        return Dot(atualWayScript->Node(sideAtual, node) - Owner().Position(), Owner().Forward()) < kInterimTargetReach;
    };
    while (currentNode + 1 < atualWayScript->NodeCount() && isBehind(currentNode)) ++currentNode;
}

void TrafficCar::Think() {
    // `MayCrossJunction` also books entries, so it is asked only while `currentNode` is 0.
    brake2 = currentNode > 0 || MayCrossJunction() ? 0 : kJunctionBrake;
    if (speed > kStandingSpeed) status = StatusCar::transitingNormally;
    // With an obstacle noted the rays must still be cast, or `behind` could stay set and
    // `MayCrossJunction` would go on refusing.
    if (brake2 == 0 || behind) {
        brake = FixedRaycasts();
    } else {
        status = StatusCar::waitingForAnotherVehicleToPass;
    }
    allowedSpeed = std::min(carSetting.limitSpeed, SpeedForRoadAhead());
    WatchForBackingOff();

    if (speed >= kStandingSpeed) timeStoped = Time::Now();
    if (SecondsStanding() > kLongestStandstill) Remove();
}

float TrafficCar::SecondsStanding() const { return Time::Now() - timeStoped; }

void TrafficCar::WorkWheels() {
    const float wanted = isBackingOff ? kBackingSpeed : allowedSpeed;
    // Half the wanted speed gives half the torque; a wanted speed of 0 never reaches the division.
    const float throttle = speed < wanted ? 1 - speed / wanted : 0;
    const float motorTorque = carSetting.carPower * kTorquePerPower * throttle * (isBackingOff ? -1 : 1);
    if (isBackingOff) steer = 0;
    for (size_t i = 0; i < wCollider.size(); ++i) {
        WheelCollider& collider = *wCollider[i];
        // The last two wheels are the rear ones; they brake but neither drive nor steer.
        const bool isFront = i + 2 < wCollider.size();
        collider.brakeTorque = brake * carSetting.brakePower;
        collider.motorTorque = isFront ? motorTorque : 0;
        collider.steerAngle = isFront ? steer : 0;
        wheel[i]->SetPose(collider.WheelPose());
    }
    const CarWheelsTransform& nodes = wheelsTransforms;
    if (nodes.backRight2) nodes.backRight2->SetRotation(nodes.backRight->Rotation());
    if (nodes.backLeft2) nodes.backLeft2->SetRotation(nodes.backLeft->Rotation());
    if (carSetting.carSteer) carSetting.carSteer->SetLocalEuler({0, 0, -steer});
}

void TrafficCar::ActivateSelfDestructWhenAwayFromThePlayer() {
    if (!tSystem || !player) return;
    if (distanceToSelfDestroy == 0) distanceToSelfDestroy = kDefaultRemovalDistance;
    // Calling this twice must not leave two timers counting.
    removalCheck.Stop();
    removalCheck = Every(kRemovalCheckInterval, [this] { SelfDestructWhenAwayFromThePlayer(); }, kRemovalCheckInterval);
}

void TrafficCar::SelfDestructWhenAwayFromThePlayerInit() {
    if (!tSystem || !player) return;
    ActivateSelfDestructWhenAwayFromThePlayer();
    if (DistanceFromPlayer() > distanceToSelfDestroy && !InTheFieldOfVision()) Remove();
}

void TrafficCar::SelfDestructWhenAwayFromThePlayer() {
    if (!player) return;
    const bool isSeen = InTheFieldOfVision();
    const bool isStuck = speed < kStandingSpeed && status != StatusCar::stoppedAtTrafficLights &&
                         SecondsStanding() > kLongestStandstillInSight;
    // One seen or near check resets the count, so distance removes a car only after two such
    // checks in a row, 5 s apart.
    countC = !isSeen && DistanceFromPlayer() >= distanceToSelfDestroy ? countC + 1 : 0;
    if ((isStuck && isSeen) || countC >= 2) Remove();
}

// It asks only whether buildings or ground hide the car, not which way the player looks.
bool TrafficCar::InTheFieldOfVision() const { return IsInSight(player->Position(), Owner().Position(), 1); }

void TrafficCar::Remove() {
    // A second call would otherwise take the same car off `nVehicles` twice.
    if (Owner().IsDoomed()) return;
    if (tSystem) --tSystem->nVehicles;
    Owner().SetActive(false);  // Out of the physics now, not at the end of the frame.
    Destroy(&Owner());
}

}  // namespace busline::Civis
