/*
 * Fills bus stops with small groups from the shared spawner's pool. The base class decides when a
 * stop gains or loses its group; SpawnGroup() then scatters the people, resets their animation and
 * tries to register each with a passenger queue. Whoever joins no queue is given a walker instead.
 * Boarding is started separately, through the static TriggerBoardingAtNearestStop(), which works
 * on the queues and not on the groups held here.
 */
#include "game/missions/crowds/bus_stop_peoples.h"

#include "game/missions/crowds/pedestrian_walker.h"
#include "game/missions/nearest.h"
#include "game/missions/passengers/bus_stop_setup_helper.h"
#include "game/missions/passengers/passenger_boarding_controller.h"

namespace busline {
namespace {

// Applied both ways on x and z, so a group stands within a square 3 m wide around its point.
constexpr float kScatter = 1.5f;
constexpr float kQueueSearchRadius = 30;

// The closest source wins: a marked child of the point, then the door of a queue on the point
// itself, then an object with the door tag. The result can still be null.
SceneObject* DoorFor(const SceneObject& spawnPoint) {
    if (SceneObject* mark = spawnPoint.FindChild(kDoorTargetName)) return mark;
    const auto* queue = spawnPoint.Get<BusStopPassengers>();
    return queue && queue->doorTarget ? queue->doorTarget.Get() : FindWithTag(kDoorTag);
}

}  // namespace

void busStopPeoples::OnStart() {
    constexpr Kind kKind{"busStopPeoples", kStopPeopleTag, "BusStopPeoplePool", 20};
    if (!SetUp(kKind)) return;
    if (SpawnPointCount() > 0) Log::Info("busStopPeoples: Found {} spawn points", SpawnPointCount());
    Log::Info("busStopPeoples: Initialized. Waiting for mission start = {}", BoolText(waitForMissionStart));
}

// Nothing in this class clears the flag again, so from here on MaySpawn() holds whatever
// waitForMissionStart says.
void busStopPeoples::OnMissionStarted() {
    missionStarted = true;
    Log::Info("busStopPeoples: Mission started! Passengers will now spawn.");
}

PeopleSpawner::Group busStopPeoples::SpawnGroup(SceneObject& point) {
    Group group;
    for (int i = 0; i < peoplePerStop; ++i) {
        const Vec3 shift{Random().Range(-kScatter, kScatter), 0, Random().Range(-kScatter, kScatter)};
        SceneObject* person = Pool().GetFromPool(point.Position() + shift, point.Rotation());
        // A missing person is skipped, so a group can be smaller than peoplePerStop. If it ends up
        // empty, the spawner sees the point as free and tries again at its next update.
        if (!person) continue;
        group.push_back(person);
        SetupPersonAnimations(*person);
        // The walker is the fallback for both cases: the boarding system is switched off, or
        // registration returned false.
        if (!usePassengerBoardingSystem || !SetupPassengerBoarding(*person, point)) SetupSimpleWalking(*person, point);
    }
    if (!group.empty()) Log::Info("Spawned {} people at {}", group.size(), point.Name());
    return group;
}

void busStopPeoples::OnGroupReturned(const SceneObject& point) { Log::Info("Despawned people from {}", point.Name()); }

// People are reused, so one may still carry the flags of an earlier walk. They are cleared before
// the snap so that the pose is taken from the reset state.
void busStopPeoples::SetupPersonAnimations(SceneObject& person) {
    auto* animator = person.Get<PersonAnimator>();
    if (!animator) return Log::Warning("No Animator found on {}!", person.Name());
    animator->SetEnabled(true);
    animator->SetFlag(kWalkingFlag, false);
    animator->SetFlag(kArrivedFlag, false);
    animator->SnapToPose();
    Log::Info("Setup animator for {} - enabled={}", person.Name(), BoolText(animator->IsEnabled()));
}

bool busStopPeoples::SetupPassengerBoarding(SceneObject& person, SceneObject& spawnPoint) {
    auto* controller = person.Get<PassengerBoardingController>();
    if (!controller) return false;
    // A queue on the point or above it in the hierarchy comes before one that merely stands within
    // kQueueSearchRadius.
    auto* queue = spawnPoint.GetInParents<BusStopPassengers>();
    if (!queue) queue = FindNearestBusStop(spawnPoint.Position());
    if (!queue) {
        Log::Warning("No BusStopPassengers found near {}, using simple walking", spawnPoint.Name());
        return false;
    }

    // Registration wants a PassengerSpawnPoint, so the point wears one just for this call. Left in
    // place, they would pile up, one for each person spawned here.
    auto& origin = spawnPoint.Add<PassengerSpawnPoint>();
    if (auto* setUp = spawnPoint.Get<BusStopSetupHelper>()) origin.stopId = setUp->GetStopId();
    const bool isAccepted = queue->TryRegisterSpawnedPassenger(controller, &origin);
    Destroy(&origin);
    if (isAccepted) {
        Log::Info("✓ Registered {} to {} (stopId={})", person.Name(), queue->Owner().Name(), origin.stopId);
    } else {
        Log::Warning("✗ Failed to register {} to {}", person.Name(), queue->Owner().Name());
    }
    return isAccepted;
}

void busStopPeoples::SetupSimpleWalking(SceneObject& person, SceneObject& spawnPoint) {
    // On arrival the walker hands the person back to the pool. This method only prepares the walk
    // and does not call StartWalking(), so the person stands until something else does.
    person.GetOrAdd<PedestrianWalker>().destroyOnReach = true;
    const SceneObject* door = DoorFor(spawnPoint);
    if (!door) return Log::Error("✗ No door found for {} at {}!", person.Name(), spawnPoint.Name());
    Log::Info("✓ {} ready to walk to door: {}", person.Name(), door->Name());
}

BusStopPassengers* busStopPeoples::FindNearestBusStop(Vec3 position) {
    return NearestTo(position, FindAll<BusStopPassengers>(), kQueueSearchRadius);
}

void busStopPeoples::TriggerBoardingAtNearestStop(Vec3 busPosition) {
    BusStopPassengers* queue = NearestTo(busPosition, FindAll<BusStopPassengers>(), kBoardingReach);
    if (!queue) return Log::Warning("No bus stop found near bus position!");
    Log::Info("Triggering boarding at {}", queue->Owner().Name());
    queue->StartBoardingAll();
}

}  // namespace busline
