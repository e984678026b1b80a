#include "engine/core/clock.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {
namespace {

/// The rays find triggers for the sake of the stop lines, so they leave out the layer where all others lie.
constexpr LayerMask kObstacles{Layer::Player, Layer::Traffic, kStopLineLayer, Layer::Props, Layer::Buildings};
constexpr LayerMask kRoadUsers{Layer::Player, Layer::Traffic, kStopLineLayer};
constexpr const char* kIgnoredTag = "SP";

constexpr float kCrawlSpeed = 3;
constexpr float kCrawlingRayLength = 4;
constexpr float kRayLength = 6;

constexpr float kForesight = 28;
constexpr float kJunctionSpeed = 24;
/// The driver is down to the junction's speed this far before the lane's end.
constexpr float kJunctionApproach = 9;
/// Foresight closes up to this gap and down to this speed; from there the obstacle rays take over.
constexpr float kFollowingGap = 8;
constexpr float kClosingSpeed = 12;

/// A car this close to the player's vehicle for longer than its patience backs off, and so does one that the player
/// reverses towards, or one whose leader backs off towards it. It reverses until the gap has grown back to this.
constexpr float kCrowdedGap = 5;
constexpr float kPatience = 3;
constexpr float kRoomToReverse = 10;
constexpr float kClosingIn = 0.5f;  ///< m/s. Up to a creep: a car cannot get out of the way of one at speed.
constexpr float kCreeping = 3;
constexpr float kSquare = 12;  ///< Degrees.
constexpr float kClearBehind = 3;
/// Going round, it keeps this far clear of the vehicle's ends and this slow.
constexpr float kPassingRoom = 6;
constexpr float kPassingSpeed = 12;

constexpr float kJunctionRadius = 22;
constexpr float kGiveWaySeconds = 4;
constexpr float kGiveWayRange = 80;

float SpeedAlong(const Collider& collider, Vec3 direction) {
    const RigidBody* body = collider.Body();
    return body ? std::max(Dot(body->Velocity(), direction), 0.0f) * kKmhPerMps : 0;
}

bool IsPlayer(const Collider& collider) { return collider.Owner().GetLayer() == Layer::Player; }

bool IsPlayerLeading(const Collider& collider, Vec3 direction) {
    return IsPlayer(collider) && Angle(collider.Owner().Forward(), direction) < 30;
}

}  // namespace

float TrafficCar::FixedRaycasts() {
    mRayC1->SetLocalRotation(Yaw(steer));
    mRayC2->SetLocalRotation(Yaw(steer));
    const float length = speed < kCrawlSpeed ? kCrawlingRayLength : kRayLength;
    const Vec3 left = mRayC1->Position();
    const Vec3 right = mRayC2->Position();
    std::optional<Hit> hit;
    for (const Vec3 origin : {(left + right) / 2.0f, left, right}) {
        hit = Physics::Raycast(origin, mRayC1->Forward(), length, {kObstacles, true, &Owner()});
        if (hit) break;
    }

    behind = hit && hit->distance > 0 ? &hit->collider->Owner() : nullptr;
    if (!hit || hit->collider->Owner().HasTag(kIgnoredTag)) return 0;
    if (IsGoingRound() && IsPlayer(*hit->collider)) return 0;
    if (behind && speed < kStandingSpeed) NoteWhatHoldsIt(*behind);
    return ObstacleBrake(speed, hit->distance);
}

void TrafficCar::NoteWhatHoldsIt(const SceneObject& obstacle) {
    using enum StatusCar;
    if (status != transitingNormally && status != bloked && status != crashed) return;
    if (obstacle.Name() == kStopName) {
        status = stoppedAtTrafficLights;
    } else if (const auto* car = obstacle.GetInParents<TrafficCar>()) {
        const bool isWaiting = car->status == stoppedAtTrafficLights || car->status == waitingForAnotherVehicleToPass;
        status = isWaiting ? car->status : Undefined;
    }
}

/// The obstacle rays are short and brake hard. Looking further down the lane lets the car ease off in good time.
float TrafficCar::SpeedForRoadAhead() const {
    if (currentNode == 0) return kJunctionSpeed;
    const float toLaneEnd = Distance(atualWayScript->LastNode(sideAtual), Owner().Position());
    const float forJunction = ApproachSpeed(kJunctionSpeed, std::max(toLaneEnd - kJunctionApproach, 0.0f));

    const Vec3 nose = (mRayC1->Position() + mRayC2->Position()) / 2.0f;
    const Vec3 far = atualWayScript->AvanceNode(sideAtual, currentNode, std::max(kForesight - distanceToNode, 0.0f));
    const Vec3 direction = Normalized(far + kUp * mRayC1->LocalPosition().y - nose);
    const float length = std::min(kForesight, toLaneEnd);
    float fastest = forJunction;
    // From the left corner too: a bus at its stop leaves the middle of the lane free.
    for (const Vec3 origin : {nose, mRayC1->Position()}) {
        const auto hit = Physics::Raycast(origin, direction, length, {kRoadUsers, true, &Owner()});
        if (!hit || (IsGoingRound() && IsPlayer(*hit->collider))) continue;
        const float closing = ApproachSpeed(SpeedAlong(*hit->collider, direction), hit->distance - kFollowingGap);
        // The player keeps the whole gap: room to back into a bay, and nothing between the camera and the bus.
        fastest =
            std::min(fastest, IsPlayerLeading(*hit->collider, direction) ? closing : std::max(closing, kClosingSpeed));
    }
    return IsGoingRound() ? std::min(fastest, kPassingSpeed) : fastest;
}

void TrafficCar::WatchForBackingOff() {
    if (IsGoingRound()) return;
    const Vec3 nose = (mRayC1->Position() + mRayC2->Position()) / 2.0f;
    std::optional<Hit> ahead;
    for (const Vec3 origin : {nose, mRayC1->Position(), mRayC2->Position()}) {
        const auto hit =
            Physics::Raycast(origin, Owner().Forward(), kForesight, {{Layer::Player, Layer::Traffic}, false, &Owner()});
        if (hit && (!ahead || hit->distance < ahead->distance)) ahead = hit;
    }
    const TrafficCar* leader = ahead ? ahead->collider->Owner().GetInParents<TrafficCar>() : nullptr;
    // Only square in its lane, and from a vehicle that lies along it: one that crosses in front, or that the rays
    // meet in the next lane as the car turns, soon moves on.
    const bool isSquare =
        currentNode > 0 &&
        Angle(Owner().Forward(), atualWayScript->NodeRotation(sideAtual, currentNode - 1) * kForward) < kSquare;
    const bool isAlong = ahead && std::abs(Dot(ahead->collider->Owner().Forward(), Owner().Forward())) > 0.8f;
    const bool isPlayer = ahead && isAlong && ahead->collider->Owner().GetLayer() == Layer::Player;
    const bool isFacing = isPlayer && Dot(ahead->collider->Owner().Forward(), Owner().Forward()) < 0;
    // Behind a car that makes room, it backs off only as far as that car needs.
    const bool isNear = ahead && (isFacing || ahead->distance < (isPlayer ? kRoomToReverse : kCrowdedGap));
    if (!isSquare || !isNear || !isAlong || (!isPlayer && !(leader && leader->IsMakingRoom()))) {
        isBackingOff = isMakingRoom = false;
        crowdedSince = Time::Now();
        return;
    }
    const RigidBody* body = ahead->collider->Body();
    const bool isStanding = !body || Length(body->Velocity()) < kClosingIn;
    if (isFacing && isStanding && !isMakingRoom) {
        // Nose to nose, it holds back for the bus to pull into its lane; after a while it goes round if it can.
        allowedSpeed = std::min(allowedSpeed, ApproachSpeed(0, ahead->distance - kRoomToReverse));
        if (speed >= kStandingSpeed) crowdedSince = Time::Now();
        if (Time::Now() - crowdedSince > kPatience && TryGoingRound(*ahead->collider, ahead->distance)) return;
        if (ahead->distance > kCrowdedGap) return;
    }
    if (ahead->distance > kRoomToReverse) {
        isBackingOff = isMakingRoom = false;
        return;
    }
    const float closing = body ? Dot(body->Velocity(), -Owner().Forward()) : 0;
    const bool isClosingIn = closing > kClosingIn && closing < kCreeping;
    if (!isPlayer || ahead->distance > kCrowdedGap) crowdedSince = Time::Now();
    const bool isOutOfPatience = Time::Now() - crowdedSince > kPatience;
    isMakingRoom = isMakingRoom || isClosingIn || isOutOfPatience || !isPlayer;
    isBackingOff = isMakingRoom && IsClearBehind();
}

bool TrafficCar::TryGoingRound(const Collider& vehicle, float gap) {
    if (atualWayScript->oneway) return false;
    const Vec3 forward = Owner().Forward();
    const Vec3 across =
        Owner().Right() * (atualWayScript->rightHand != 0 ? 2.0f : -2.0f) * std::abs(atualWayScript->width);
    const Bounds hull = vehicle.WorldBounds();
    const Vec3 size = hull.Size();
    const float length = std::abs(size.x * forward.x) + std::abs(size.y * forward.y) + std::abs(size.z * forward.z);
    const float far = Dot(hull.Center() - Owner().Position(), forward) + length / 2 + kPassingRoom;
    if (Distance(atualWayScript->LastNode(sideAtual), Owner().Position()) < far + kPassingRoom) return false;

    const Vec3 start = Owner().Position() + across + kUp;
    const Pose lane{start + forward * (far / 2), Owner().Rotation()};
    const QueryFilter others{{Layer::Player, Layer::Traffic}, false, &Owner()};
    if (!Physics::OverlapBox(lane, {2.4f, 1.6f, far + kPassingRoom}, others).empty()) return false;
    // The gap is from the nose, which is about where the rays start.
    const float nose = Dot(mRayC1->Position() - Owner().Position(), forward);
    detour = {Owner().Position() + across + forward * (nose + gap - 1), Owner().Position() + across + forward * far,
              Owner().Position() + forward * (far + kPassingRoom)};
    return true;
}

bool TrafficCar::IsClearBehind() const {
    const BoxCollider* hull = Owner().Get<BoxCollider>();
    const float tail = hull ? hull->size.z / 2 - hull->center.z : 2.5f;
    const Vec3 origin = Owner().TransformPoint(kUp * mRayC1->LocalPosition().y);
    return !Physics::Raycast(origin, -Owner().Forward(), tail + kClearBehind, {kObstacles, false, &Owner()});
}

/// Whether the player's vehicle is moving through this junction, or soon will be, from another road.
bool TrafficCar::IsPlayerCrossing() const {
    const auto [from, to] = WayAcrossJunction();
    const Vec3 middle = FromPlan((from + to) / 2.0f, Owner().Position().y);
    const auto isCrossing = [&](const Collider* hull) {
        const RigidBody* body = hull->Body();
        if (!body || Length(body->Velocity()) * kKmhPerMps < kStandingSpeed) return false;
        const Vec3 toJunction = middle - body->Owner().Position();
        const bool isFollowing =
            Dot(toJunction, Owner().Forward()) > 0 && Angle(body->Velocity(), Owner().Forward()) < 45;
        const float closing = std::max(Dot(body->Velocity(), Normalized(toJunction)), 0.0f);
        return !isFollowing && Length(toJunction) < kJunctionRadius + closing * kGiveWaySeconds;
    };
    return std::ranges::any_of(Physics::OverlapSphere(middle, kGiveWayRange, {.layers = {Layer::Player}}), isCrossing);
}

}  // namespace busline::Civis
