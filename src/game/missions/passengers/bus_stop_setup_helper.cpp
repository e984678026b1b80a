/*
 * Turns a plain object into a working stop when it starts. It derives an id from the position,
 * looks for the nearest door, marks that door's place with a child and then passes it all to the
 * BusStopPassengers on the same object. The queue is set up last because it takes over the id and
 * the door found before.
 */
#include "game/missions/passengers/bus_stop_setup_helper.h"

#include "game/missions/nearest.h"
#include "game/missions/passengers/bus_stop_passengers.h"

namespace busline {

int GenerateStopIdFromPosition(Vec3 position) {
    const float sum = (100 * position.x + 100 * position.z) + 10 * position.y;
    // The remainder keeps ids within the range: a sum of 960 gives 961 and one of 10250 gives 251.
    // The position alone decides, so a stop that stays put gets the same id each time.
    return FloorToInt(std::abs(sum)) % 10000 + 1;
}

void BusStopSetupHelper::OnStart() {
    if (!Owner().HasTag(kStopPeopleTag)) {
        Owner().SetTag(kStopPeopleTag);
        Log::Info("Auto-tagged {} as 'BusStopPeople'", Owner().Name());
    }
    if (autoGenerateStopId) generatedStopId = GenerateStopIdFromPosition(Owner().Position());
    if (!busDoorTarget) FindDoor();
    if (busDoorTarget) MarkDoor();
    SetupBusStopPassengers();
}

int BusStopSetupHelper::GetStopId() {
    // Lets others ask for the id before OnStart has run.
    if (generatedStopId < 0 && autoGenerateStopId) generatedStopId = GenerateStopIdFromPosition(Owner().Position());
    return generatedStopId;
}

SceneObject* BusStopSetupHelper::FindNearestDoor() const {
    const std::vector<SceneObject*> doors = FindAllWithTag(kDoorTag);
    SceneObject* nearest = NearestTo(Owner().Position(), doors, doorSearchRadius);
    if (doors.empty()) {
        Log::Warning("{}: No doors found in scene!", Owner().Name());
    } else if (!nearest) {
        Log::Warning("{}: No door found within {}m radius!", Owner().Name(), doorSearchRadius);
    }
    return nearest;
}

void BusStopSetupHelper::FindDoor() {
    busDoorTarget = FindNearestDoor();
    if (!busDoorTarget) return Log::Warning("{}: No door found within {}m!", Owner().Name(), doorSearchRadius);
    Log::Info("{}: Auto-found door: {}", Owner().Name(), busDoorTarget->Name());
}

// Needs a door, which OnStart checks. An existing mark is moved, not doubled, and it does not
// follow the door afterwards.
void BusStopSetupHelper::MarkDoor() const {
    SceneObject* mark = Owner().FindChild(kDoorTargetName);
    if (!mark) {
        mark = &Owner().AddChild(kDoorTargetName);
        Log::Info("{}: Created BusDoorTarget at door position", Owner().Name());
    }
    mark->SetPosition(busDoorTarget->Position());
}

// Overwrites what was set on an existing queue. Called before there is an id, it leaves the stop
// open to all ids.
void BusStopSetupHelper::SetupBusStopPassengers() {
    const std::string& name = Owner().Name();
    if (!Owner().Get<BusStopPassengers>()) Log::Info("{}: Created BusStopPassengers component", name);
    auto& queue = Owner().GetOrAdd<BusStopPassengers>();
    queue.doorTarget = busDoorTarget;
    queue.platformRoot = platformRoot ? *platformRoot : Owner();
    queue.autoRegisterChildren = queue.autoFindDoorByTag = true;
    // The door radius serves as the reach for passengers too, so by default it is 30 and not the
    // queue's own 12.
    queue.captureRadius = doorSearchRadius;
    queue.captureCenter = Owner();
    // Drops the default id 1 as well. Left empty, the list accepts everyone.
    queue.allowedStopIds.clear();
    if (!autoGenerateStopId || generatedStopId <= 0) return Log::Info("{}: Accepting all stop IDs", name);
    queue.allowedStopIds.push_back(generatedStopId);
    Log::Info("{}: Stop ID set to {}", name, generatedStopId);
}

}  // namespace busline
