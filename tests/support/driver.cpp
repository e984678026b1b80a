#include "support/driver.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "kits/traffic/traffic_car.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

/// The path may cross itself, so the bus is looked for only this far past where it last was.
constexpr float kSearchLength = 25;
constexpr float kLookAhead = 3.5f;
constexpr float kLookAheadTime = 0.45f;
constexpr float kDebtGain = 6;
constexpr float kMostDebt = 0.08f;
constexpr float kSteeringSlack = 0.015f;

constexpr float kPlannedBraking = 2.2f;  ///< m/s².
constexpr float kHardBraking = 5;
constexpr float kNoseLength = 5;
constexpr float kPlanLength = 60;
constexpr float kPlanStep = 2;
constexpr float kBendLength = 6;
constexpr float kSpeedSlack = 0.35f;  ///< m/s.
constexpr float kCrawlSpeed = 0.8f;
constexpr float kStandingSpeed = 0.1f;
constexpr float kStoppingWindow = 0.6f;
constexpr float kHeldWindow = 4;
/// From the middle of the bus to the vehicle ahead.
constexpr float kFollowingDistance = 9.5f;
constexpr Vec3 kLaneSlice{2.8f, 2, kPlanStep};

void SetKey(Key key, bool isDown) {
    if (isDown == Input::IsHeld(key)) return;
    Input::Push(isDown ? input::Report{input::KeyDown{key}} : input::KeyUp{key});
}

void LetGo() {
    for (const Key key : {Key::W, Key::S, Key::A, Key::D}) SetKey(key, false);
}

float Speed() { return Driver::Car().Speed() / kKmhPerMps; }

/// The fastest from which the bus can slow to `speed` within `distance`.
float ApproachSpeed(float speed, float distance) {
    return std::sqrt(speed * speed + 2 * kPlannedBraking * std::max(distance, 0.0f));
}

float CurvatureAt(const art::Path& path, float along) {
    return Angle(path.PoseAt(along - kBendLength / 2).Forward(), path.PoseAt(along + kBendLength / 2).Forward()) *
           kDegToRad / kBendLength;
}

/// A signal that changes when it is too late to stop is passed.
bool IsBlocked(const art::Path& path, float along, float ahead, bool obeysSignals) {
    const bool canStop = obeysSignals && ahead > kNoseLength + Speed() * Speed() / (2 * kHardBraking);
    const QueryFilter filter{.layers = {Layer::Traffic, Civis::kStopLineLayer}, .findsTriggers = canStop};
    return !Physics::OverlapBox(path.PoseAt(along) * Pose{kUp}, kLaneSlice, filter).empty();
}

}  // namespace

CarController& Driver::Car() {
    CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    if (!car) throw std::logic_error("there is no bus to drive");
    return *car;
}

void Driver::Tap(Key key) const {
    for (const bool isDown : {true, false}) {
        SetKey(key, isDown);
        clock.Step(2);
    }
}

bool Driver::GetReady(float seconds) const {
    const auto isReady = [] {
        return Car().IsEnabled() && Car().GetEngine()->isRunning && Car().GetGearbox()->Selector() == GearSelector::D;
    };
    // A key does nothing while the HUD is hidden, so it is tried again.
    for (const float end = Time::RealNow() + seconds; !isReady(); clock.Run(0.2f)) {
        if (Time::RealNow() > end) return false;
        if (!Car().GetEngine()->isRunning && !Car().GetEngine()->IsCranking()) Tap(Key::E);
        if (Car().GetGearbox()->Selector() != GearSelector::D) Tap(Key::F);
    }
    return true;
}

bool Driver::Follow(const art::Path& path, float seconds) {
    return FollowUntil(path, [&] { return HasArrived(path); }, seconds);
}

bool Driver::FollowUntil(const art::Path& path, const std::function<bool()>& condition, float seconds) {
    progress = steeringDebt = 0;
    if (!GetReady()) return false;
    bool isMet = false;
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end; runFrame()) {
        progress += path.Slice(progress, std::min(progress + kSearchLength, path.Length())).Nearest(Bus().Position());
        isMet = condition();
        if (isMet || HasArrived(path)) break;
        Steer(path);
        Pedal(path);
    }
    LetGo();
    clock.Step();
    return isMet;
}

void Driver::Stop() const {
    SetKey(Key::S, true);
    // A key counts as held once the game has taken it, which may be a frame or two behind; until then it would not be
    // let go.
    (void)clock.RunUntil([] { return Input::IsHeld(Key::S); });
    (void)clock.RunUntil([] { return std::abs(Speed()) < kStandingSpeed; });
    LetGo();
    clock.Step();
}

bool Driver::HasArrived(const art::Path& path) const {
    return path.Length() - progress < (Car().IsEnabled() ? kStoppingWindow : kHeldWindow) &&
           std::abs(Speed()) < kStandingSpeed;
}

void Driver::Steer(const art::Path& path) {
    if (const std::optional<Key> held = heldKey ? heldKey() : std::nullopt) {
        for (const Key key : {Key::A, Key::D}) SteerKey(key, key == *held);
        steeringDebt = 0;
        return;
    }
    const CarController& car = Car();
    const float along = progress + kLookAhead + kLookAheadTime * std::abs(Speed());
    const Vec3 target = path.PoseAt(along).TransformPoint(kForward * std::max(0.0f, along - path.Length()));

    // The arc about a centre on the rear axle's line that carries the middle of the bus through the target.
    const float rearAxle = Bus().InverseTransformPoint(car.wheels.back().collider->Owner().Position()).z;
    const Vec2 fromAxle = ToPlan(Bus().InverseTransformPoint(target)) - Vec2{0, rearAxle};
    const float angle =
        std::atan2(2 * fromAxle.x * car.Wheelbase(), std::max(LengthSquared(fromAxle) - rearAxle * rearAxle, 1.0f));
    const float error = Clamp(angle * kRadToDeg / car.SteeringLock(), -1, 1) - car.Inputs()->steer;

    // A key is all or nothing, so it is tapped such that the steering is right on average.
    steeringDebt = Clamp(steeringDebt + error * Time::Delta(), -kMostDebt, kMostDebt);
    const float urge = error + kDebtGain * steeringDebt;
    SteerKey(Key::D, urge > kSteeringSlack && angle > 0);
    SteerKey(Key::A, urge < -kSteeringSlack && angle < 0);
}

void Driver::SteerKey(Key key, bool isDown) {
    float& changed = key == Key::A ? leftChanged : rightChanged;
    if (isDown == Input::IsHeld(key) || Time::Now() - changed < shortestTap) return;
    SetKey(key, isDown);
    changed = Time::Now();
}

void Driver::Pedal(const art::Path& path) const {
    const float wanted = SafeSpeed(path);
    // In a bend the bus's middle runs faster than its rear axle, and that is the speed it keeps as it straightens.
    const float speed = std::copysign(Length(Car().Body()->Velocity()), Speed());
    SetKey(Key::W, speed < wanted);
    SetKey(Key::S, wanted == 0 || speed > wanted + kSpeedSlack);
}

float Driver::SafeSpeed(const art::Path& path) const {
    const float remaining = path.Length() - progress;
    if (remaining < kStoppingWindow) return 0;
    float speed = std::min(cruiseSpeed / kKmhPerMps, ApproachSpeed(kCrawlSpeed, remaining - 2 * kStoppingWindow));
    for (float ahead = 0; ahead < std::min(kPlanLength, remaining); ahead += kPlanStep) {
        speed = std::min(
            speed,
            ApproachSpeed(std::sqrt(cornerAcceleration / std::max(CurvatureAt(path, progress + ahead), 1e-4f)), ahead));
        if (ahead > kFollowingDistance / 2 && IsBlocked(path, progress + ahead, ahead, obeysSignals))
            return std::min(speed, ApproachSpeed(0, ahead - kFollowingDistance));
    }
    return speed;
}

}  // namespace busline
