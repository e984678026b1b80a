/*
 * Watches the bus's speed and, once it has stayed slow for stopDuration, starts boarding at the
 * queues within reach and lets walkers in at the doors. Driving off again rearms the trigger and
 * leaves the remaining walkers behind.
 */
#include "game/missions/crowds/bus_stop_trigger.h"

#include "game/missions/passengers/bus_door_controller.h"

namespace busline {

void BusStopTrigger::OnStart() {
    if (!busTransform) busTransform = Owner();
    busRigidbody = busTransform->Get<RigidBody>();
    doors = busTransform->GetInChildren<BusDoorController>();
    lastPosition = busTransform->Position();
    peopleManager = FindFirst<busStopPeoples>();
    if (!peopleManager) Log::Warning("BusStopTrigger: No busStopPeoples manager found in scene!");
}

void BusStopTrigger::OnFrame() {
    // A frame with no elapsed time would make MeasureSpeed() divide by zero.
    if (!peopleManager || !busTransform || Time::Delta() == 0) return;
    if (MeasureSpeed() >= stoppedSpeedThreshold) {
        stoppedTimer = 0;
        // The exchange rearms the trigger and tells whether boarding had begun, so walkers are
        // dismissed once per departure and not on every moving frame.
        if (std::exchange(hasTriggeredBoarding, false) && doors) doors->LeaveWalkersBehind();
        return;
    }
    stoppedTimer += Time::Delta();
    if (stoppedTimer >= stopDuration && !std::exchange(hasTriggeredBoarding, true)) TriggerBoarding();
}

// Without a rigid body the speed comes from the distance since the last call: 0.1 m in 0.02 s is 5
// m/s. It moves lastPosition on, so call it once a frame.
float BusStopTrigger::MeasureSpeed() {
    const Vec3 moved = busTransform->Position() - std::exchange(lastPosition, busTransform->Position());
    return Length(busRigidbody ? busRigidbody->Velocity() : moved / Time::Delta());
}

void BusStopTrigger::TriggerBoarding() {
    if (!peopleManager || !busTransform) return;
    Log::Info("Bus stopped - triggering passenger boarding!");
    const Vec3 here = busTransform->Position();
    peopleManager->TriggerBoardingAtNearestStop(here);
    for (BusStopPassengers* queue : FindAll<BusStopPassengers>()) {
        if (Distance(queue->Owner().Position(), here) >= busStopPeoples::kBoardingReach) continue;
        Log::Info("Starting boarding at {}", queue->Owner().Name());
        queue->StartBoardingAll();
    }
    if (doors) doors->LetWalkersIn();
}

}  // namespace busline
