/*
 * Decides who may wait at a stop and sends the whole queue to the bus door. Passengers come in by
 * a scan of the stop's children, by a spawn point or by stop id, and each way ends in
 * RegisterPassenger, which checks platform, distance and id. StartBoardingAll finds a door, checks
 * everyone once more, since they may have moved, and empties the queue as it starts them. AllStops
 * is shared by the stops and kept up to date as they are enabled and disabled.
 */
#include "game/missions/passengers/bus_stop_passengers.h"

#include "engine/physics/physics.h"
#include "game/missions/nearest.h"
#include "game/missions/passengers/passenger_boarding_controller.h"

namespace busline {

BusStopPassengers* BusStopPassengers::Of(const SceneObject& stop) {
    return stop.GetInChildren<BusStopPassengers>(Inactive::Include);
}

BusStopPassengers* BusStopPassengers::NearestByCollider(Vec3 place, float radius, LayerMask layers) {
    std::vector<BusStopPassengers*> stops;
    for (const Collider* collider : Physics::OverlapSphere(place, radius, {.layers = layers, .findsTriggers = true})) {
        // A stop with several colliders may be listed more than once, which does not change which
        // one is nearest.
        if (auto* stop = collider->Owner().GetInParents<BusStopPassengers>()) stops.push_back(stop);
    }
    return NearestTo(place, stops);
}

bool BusStopPassengers::TryRegisterByStopId(PassengerBoardingController* passenger, int stopId, Vec3 position) {
    BusStopPassengers* chosen = nullptr;
    float best = kFloatMax;
    for (BusStopPassengers* stop : *AllStops) {
        if (!stop->AcceptsStopId(stopId)) continue;
        const float distance = Distance(stop->CaptureCenter(), position);
        // A stop without a limit is only a fallback. It leaves best untouched, so a limited stop
        // in reach replaces it whatever the order: of limited stops 8 and 5 away and an unlimited
        // one, the one at 5 wins.
        if (stop->captureRadius <= 0) {
            if (!chosen) chosen = stop;
        } else if (distance <= stop->captureRadius && distance < best) {
            chosen = stop;
            best = distance;
        }
    }
    if (!chosen || !passenger) return false;
    passenger->AssignStop(chosen);
    // May still refuse, since it also checks the platform and the passenger's own origin id and
    // position. The stop assigned above is then taken away again.
    return chosen->RegisterPassenger(passenger);
}

void BusStopPassengers::OnEnable() {
    AllStops->push_back(this);
    // Ahead of the scan, since a passenger takes over the door target on registering.
    if (!doorTarget && autoFindDoorByTag) doorTarget = FindNearestDoorByTag();
    if (autoRegisterChildren) ScanAndRegisterChildren();
}

// Only the search by id loses this stop; its queue is kept.
void BusStopPassengers::OnDisable() { std::erase(*AllStops, this); }

bool BusStopPassengers::IsOnMyPlatform(const SceneObject* object) const {
    return !platformRoot || (object && object->IsUnder(*platformRoot));
}

bool BusStopPassengers::IsWithinCapture(const SceneObject& object) const {
    return captureRadius <= 0 || Distance(CaptureCenter(), object.Position()) <= captureRadius;
}

// A negative id fits every stop. With {1} allowed, 1 and -1 pass and 2 does not.
bool BusStopPassengers::AcceptsStopId(int stopId) const {
    return stopId < 0 || allowedStopIds.empty() || std::ranges::count(allowedStopIds, stopId) > 0;
}

bool BusStopPassengers::StandsHere(const PassengerBoardingController& passenger) const {
    return IsOnMyPlatform(&passenger.Owner()) && IsWithinCapture(passenger.Owner());
}

bool BusStopPassengers::Admits(const PassengerBoardingController& passenger) const {
    return StandsHere(passenger) && AcceptsStopId(passenger.OriginStopId());
}

// A refused passenger loses its stop, even one that was assigned elsewhere.
bool BusStopPassengers::RegisterPassenger(PassengerBoardingController* passenger) {
    if (!passenger) return false;
    if (!Admits(*passenger)) {
        passenger->AssignStop(nullptr);
        return false;
    }
    // One who is already queued is not added again, as a second entry would start its boarding
    // twice.
    if (std::ranges::count(passengers, passenger, &Ref<PassengerBoardingController>::Get) == 0) {
        passengers.push_back(passenger);
        passenger->AssignStop(this);
    }
    return true;
}

bool BusStopPassengers::TryRegisterSpawnedPassenger(PassengerBoardingController* passenger,
                                                    PassengerSpawnPoint* spawn) {
    if (!passenger || !spawn) return false;
    // The origin comes first, because Admits asks the passenger for its origin stop id.
    passenger->SetOrigin(spawn);
    passenger->AssignStop(this);
    return RegisterPassenger(passenger);
}

// Leaves the passenger's own stop as it is, unlike ForceUnregisterAll.
void BusStopPassengers::UnregisterPassenger(PassengerBoardingController* passenger) {
    if (passenger) std::erase(passengers, passenger);
}

void BusStopPassengers::ForceUnregisterAll() {
    // Walks a list already taken out of the member, so changes to the queue during AssignStop
    // cannot upset the loop.
    for (PassengerBoardingController* passenger : std::exchange(passengers, {})) {
        if (passenger) passenger->AssignStop(nullptr);
    }
}

void BusStopPassengers::ScanAndRegisterChildren() {
    for (auto* passenger : Owner().GetAllInChildren<PassengerBoardingController>(Inactive::Include)) {
        // Children who stand elsewhere are passed over and keep their stop. One who stands here
        // with a wrong id is still refused and loses it.
        if (StandsHere(*passenger)) RegisterPassenger(passenger);
    }
}

void BusStopPassengers::ScanAndRegisterChildren_Unfiltered() {
    for (auto* passenger : Owner().GetAllInChildren<PassengerBoardingController>(Inactive::Include))
        RegisterPassenger(passenger);
}

SceneObject* BusStopPassengers::FindNearestDoorByTag() const {
    return NearestTo(CaptureCenter(), FindAllWithTag(doorTag), doorSearchRadius);
}

// Tries the door already set, then the nearest tagged one, then the first door that a queued
// passenger brings along.
void BusStopPassengers::EnsureDoorTarget() {
    if (!doorTarget && autoFindDoorByTag) doorTarget = FindNearestDoorByTag();
    for (const PassengerBoardingController* passenger : passengers) {
        if (!doorTarget && passenger) doorTarget = passenger->doorTarget;
    }
}

void BusStopPassengers::StartBoardingAll() {
    EnsureDoorTarget();
    const std::string& name = Owner().Name();
    Log::Info("[BusStopPassengers] StartBoardingAll called on '{}'", name);
    Log::Info("[BusStopPassengers] Passenger count: {}", passengers.size());
    Log::Info("[BusStopPassengers] Door target: {}", doorTarget ? doorTarget->Name() : "NULL");
    if (passengers.empty()) return Log::Warning("[BusStopPassengers] No passengers to board at '{}'!", name);
    // Also removes empty references, which the boarding loop below relies on when it dereferences
    // each passenger.
    DropStrays();
    if (passengers.empty()) return Log::Warning("[BusStopPassengers] All passengers filtered out at '{}'!", name);

    Log::Info("[BusStopPassengers] Starting boarding for {} passengers at '{}'", passengers.size(), name);
    for (PassengerBoardingController* passenger : std::exchange(passengers, {})) {
        Log::Info("[BusStopPassengers] Calling StartBoarding() on '{}'", passenger->Owner().Name());
        // Whoever joined the queue before the bus was near has no door yet.
        if (!passenger->doorTarget) passenger->doorTarget = doorTarget;
        passenger->StartBoarding();
    }
    Log::Info("[BusStopPassengers] Passenger list cleared after boarding started");
}

void BusStopPassengers::DropStrays() {
    // Runs from the back, so an erase moves only entries already checked. With three entries i is
    // 2, 1, 0; with none the body is skipped.
    for (size_t i = passengers.size(); i-- > 0;) {
        PassengerBoardingController* passenger = passengers[i];
        if (passenger && Admits(*passenger)) continue;
        passengers.erase(passengers.begin() + static_cast<std::ptrdiff_t>(i));
        Log::Warning("[BusStopPassengers] Dropped '{}' before boarding due to side/area/id mismatch.",
                     passenger ? passenger->Owner().Name() : "");
        if (passenger) passenger->AssignStop(nullptr);
    }
}

}  // namespace busline
