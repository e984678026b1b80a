/*
 * Takes one person from a stop to a door and, if called off, back again. StartBoarding notes the
 * waiting place and starts WalkToDoor, which ends in VanishAfter; TurnBack swaps that routine for
 * WalkBack. Both walks run through the one `walk` handle, so one replaces the other, and both
 * advance by StepToward once a frame. Arriving at the door does not clear isBoarding, so a person
 * can still be turned back there.
 */
#include "game/missions/passengers/passenger_boarding_controller.h"

#include "game/missions/nearest.h"

namespace busline {
namespace {

// At the default walkSpeed of 1.5, a frame of 1/30 s covers 0.05, so a step is far too short to
// jump over this radius.
constexpr float kArrivalDistance = 0.3f;
constexpr float kTurnRate = 5;
constexpr float kTimeAtDoor = 0.1f;
constexpr float kHopHeight = 0.2f;
constexpr float kTimeOnStep = 0.5f;

}  // namespace

void PassengerBoardingController::OnCreate() {
    if (!animator) animator = Owner().Get<PersonAnimator>();
    BusStopPassengers* stop = explicitStop ? explicitStop.Get() : Owner().GetInParents<BusStopPassengers>();
    if (!stop) stop = BusStopPassengers::NearestByCollider(Owner().Position(), stopSearchRadius, stopLayer);
    if (stop) stop->RegisterPassenger(this);
    // Comes after registration, so that a door already set is kept and the search can centre on
    // busStopOwner if there is one.
    if (!doorTarget && autoFindDoorByTag) doorTarget = FindNearestDoorByTag();
}

void PassengerBoardingController::OnDisable() {
    // A pooled person comes back at another stop, and must be neither walking nor still in this one's queue.
    isBoarding = false;
    SetWalking(false);
    if (busStopOwner) busStopOwner->UnregisterPassenger(this);
}

void PassengerBoardingController::AssignStop(BusStopPassengers* stop) {
    busStopOwner = stop;
    // No stop means no door either, and StartBoarding then returns at once.
    doorTarget = stop ? stop->doorTarget : nullptr;
}

void PassengerBoardingController::SetOrigin(PassengerSpawnPoint* spawn) {
    originSpawn = spawn;
    originStopId = spawn ? spawn->stopId : -1;
}

void PassengerBoardingController::Initialize(BusStopPassengers* stop, SceneObject* door) {
    busStopOwner = stop;
    doorTarget = door;
    if (stop) stop->RegisterPassenger(this);
}

void PassengerBoardingController::InitializeFromSpawn(PassengerSpawnPoint* spawn) {
    SetOrigin(spawn);
    if (spawn && spawn->ownerStop) spawn->ownerStop->RegisterPassenger(this);
}

SceneObject* PassengerBoardingController::FindNearestDoorByTag() const {
    const SceneObject& center = busStopOwner ? busStopOwner->Owner() : Owner();
    return NearestTo(center.Position(), FindAllWithTag(doorTag), doorSearchRadius);
}

void PassengerBoardingController::StartBoarding() {
    // The isBoarding test keeps a repeated call from restarting the walk and from replacing
    // waitingPlace with a spot on the way.
    if (isBoarding || !doorTarget || !animator || !IsActiveAndEnabled()) return;
    // Someone who is still walking back from the last bus keeps the place where they waited.
    if (!walk.IsRunning()) waitingPlace = Owner().Position();
    isBoarding = true;
    SetWalking(true);
    Restart(walk, WalkToDoor());
}

void PassengerBoardingController::TurnBack() {
    if (!std::exchange(isBoarding, false)) return;
    Restart(walk, WalkBack(waitingPlace));
}

bool PassengerBoardingController::IsHeadingFor(const SceneObject& bus) const {
    return isBoarding && doorTarget && (doorTarget.Get() == &bus || doorTarget->IsUnder(bus));
}

void PassengerBoardingController::TurnBackAllHeadingFor(const SceneObject& bus) {
    for (PassengerBoardingController* passenger : FindAll<PassengerBoardingController>()) {
        if (passenger->IsHeadingFor(bus)) passenger->TurnBack();
    }
}

bool PassengerBoardingController::StepToward(Vec3 place) {
    SceneObject& person = Owner();
    if (Distance(person.Position(), place) <= kArrivalDistance) return false;
    const Vec3 direction = Normalized(Flat(place - person.Position()));
    person.SetPosition(person.Position() + direction * walkSpeed * Time::Delta());
    const Vec3 forward = Normalized(Lerp(person.Forward(), direction, kTurnRate * Time::Delta()));
    // Someone facing exactly away, with a frame of 0.1 s, gets a blend weight of 5 * 0.1 = 0.5;
    // the two directions cancel to zero, and there is nothing to look along.
    if (forward != Vec3{0}) person.SetRotation(LookRotation(forward));
    return true;
}

// The door's position is read anew each frame, so a door that moves is followed.
Routine PassengerBoardingController::WalkToDoor() {
    while (doorTarget && StepToward(doorTarget->Position())) co_await NextFrame();
    SetWalking(false);
    co_await VanishAfter(kTimeAtDoor);
}

Routine PassengerBoardingController::WalkBack(Vec3 place) {
    while (StepToward(place)) co_await NextFrame();
    SetWalking(false);
    // Someone turned back during the short wait at the door has already left the queue through
    // VanishAfter, and so must join it again.
    if (busStopOwner) busStopOwner->RegisterPassenger(this);
}

Routine PassengerBoardingController::ClimbIntoBus() {
    const Vec3 from = Owner().Position();
    const Vec3 to = from + Vec3{0, climbHeight, climbForward};
    for (float elapsed = 0; elapsed < climbDuration; elapsed += Time::Delta()) {
        const float t = elapsed / climbDuration;
        // Halfway, the sine is 1: the person is 0.2 above the straight line, which at the default
        // climbHeight makes 0.1 + 0.2 = 0.3 above the start.
        Owner().SetPosition(Lerp(from, to, t) + kUp * (std::sin(kPi * t) * kHopHeight));
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the end position is set here.
    Owner().SetPosition(to);
    co_await VanishAfter(kTimeOnStep);
}

void PassengerBoardingController::SetWalking(bool isWalking) {
    if (animator && !walkBoolName.empty()) animator->SetFlag(walkBoolName, isWalking);
}

Routine PassengerBoardingController::VanishAfter(float seconds) {
    if (busStopOwner) busStopOwner->UnregisterPassenger(this);
    co_await Seconds(seconds);
    Destroy(&Owner());
}

}  // namespace busline
