/*
 * Moves the doors through one swing routine at a time and keeps boarding in step with it. Opening
 * leads, at once or after the swing, to StartBoardingAll on the stop's queue. A second routine,
 * waitForWalkers, exists only while the doors are open for walkers, and that tells such an opening
 * apart from one that somebody asked for.
 */
#include "game/missions/passengers/bus_door_controller.h"

#include "game/missions/passengers/passenger_boarding_controller.h"

namespace busline {
namespace {

constexpr std::array kOpenYaws{-90.0f, -90.0f, 90.0f, 90.0f};

bool IsAnyoneHeadingFor(const SceneObject& bus) {
    return std::ranges::any_of(
        FindAll<PassengerBoardingController>(),
        [&](const PassengerBoardingController* passenger) { return passenger->IsHeadingFor(bus); });
}

}  // namespace

// The pose at start counts as closed, so the leaves must be shut when the scene begins.
void BusDoorController::OnStart() {
    for (size_t i = 0; i < doors.size(); ++i) {
        if (doors[i]) closedRotations[i] = doors[i]->LocalRotation();
    }
}

void BusDoorController::OpenAllDoors() {
    waitForWalkers.Stop();  // Whoever asks for open doors also shuts them.
    if (std::exchange(doorsOpen, true)) return;
    Restart(swing, AnimateDoors(true));
    if (!triggerAfterAnim) InvokeBoardingIfReady();
}

void BusDoorController::CloseAllDoors() {
    // Whoever is still on the way is left behind, rather than following the bus down the road.
    PassengerBoardingController::TurnBackAllHeadingFor(Owner());
    if (!std::exchange(doorsOpen, false)) return;
    // Lets the next opening call the passengers again.
    boardingInvoked = false;
    Restart(swing, AnimateDoors(false));
}

void BusDoorController::LetWalkersIn() {
    if (doorsOpen || !IsAnyoneHeadingFor(Owner())) return;
    OpenAllDoors();
    // Must follow OpenAllDoors, which stops any wait that is already running.
    waitForWalkers = Start(CloseBehindWalkers());
}

void BusDoorController::LeaveWalkersBehind() {
    // Doors opened through OpenAllDoors alone have no such wait, so they stay open.
    if (!waitForWalkers.IsRunning()) return;
    waitForWalkers.Stop();
    CloseAllDoors();
}

Routine BusDoorController::CloseBehindWalkers() {
    co_await swing;
    while (IsAnyoneHeadingFor(Owner())) co_await NextFrame();
    CloseAllDoors();
}

Routine BusDoorController::AnimateDoors(bool open) {
    if (audioSource) audioSource->PlayOneShot(open ? openSound : closeSound);
    for (float elapsed = 0; elapsed < animationTime;) {
        elapsed += Time::Delta();
        const float done = Clamp01(elapsed / animationTime);
        for (size_t i = 0; i < doors.size(); ++i) {
            // Turns from the closed pose, not the current one, so no error adds up. Halfway
            // through, the first leaf is at -45 degrees; a quarter into closing it is at -67.5.
            if (doors[i]) doors[i]->SetLocalRotation(closedRotations[i] * Yaw(kOpenYaws[i] * (open ? done : 1 - done)));
        }
        co_await NextFrame();
    }
    if (open && triggerAfterAnim) InvokeBoardingIfReady();
}

void BusDoorController::InvokeBoardingIfReady() {
    if (boardingInvoked) return;
    BusStopPassengers* queue = stop ? stop.Get() : FindNearestStop();
    if (!queue) return;
    boardingInvoked = true;
    queue->StartBoardingAll();
}

BusStopPassengers* BusDoorController::FindNearestStop() const {
    return BusStopPassengers::NearestByCollider(Owner().Position(), autoFindRadius, stopLayer);
}

}  // namespace busline
