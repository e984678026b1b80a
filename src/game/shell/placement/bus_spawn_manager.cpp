/*
 * Puts the bus at a spawn point after a scene load. The warp makes the body kinematic and switches
 * the colliders off, moves the bus, waits for some physics steps and then lets it go.
 * heldDetection is set from hold to release, so ReleaseBus can also end a warp that was cut short
 * by a new load or by disabling the component.
 */
#include "game/shell/placement/bus_spawn_manager.h"

#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {
namespace {

const SavedKey<std::string> kDesiredSpawnTag{"DesiredSpawnTag"};

constexpr float kRingRadii[] = {0.5f, 1};
// Straight directions come before diagonals, and the inner ring before the outer: 16 spots at
// most.
constexpr float kRingAngles[] = {0, 90, 180, 270, 45, 135, 225, 315};

// Compares the squared length, so a vector shorter than 0.00001 counts as zero.
bool IsZero(Vec3 v) { return LengthSquared(v) < 1e-10f; }

}  // namespace

void BusSpawnManager::OnCreate() {
    Scenes::Loaded.Add(this, [this] { HandleSceneLoaded(); });
    FindOrCreateBus();
}

void BusSpawnManager::HandleSceneLoaded() {
    FindOrCreateBus();
    // The old warp must stop before the new one starts, or it would free the bus in the middle of
    // the new hold.
    warp.Stop();
    ReleaseBus();
    warp = Start(StableWarpRoutine());
}

void BusSpawnManager::FindOrCreateBus() {
    if (busTr) return;
    busTr = FindWithTag(busTag);
    if (!busTr && instantiateIfMissing && busPrefab) {
        busTr = Instantiate(busPrefab);
        // The tag lets a later search find this bus instead of creating another.
        busTr->SetTag(busTag);
    }
    if (!busTr) return;
    busRb = busTr->Get<RigidBody>();
    CollectColliders();
}

void BusSpawnManager::CollectColliders() {
    const std::vector<Collider*> found = busTr->GetAllInChildren<Collider>(Inactive::Include);
    busCols.assign(found.begin(), found.end());
}

void BusSpawnManager::ToggleBusColliders(bool enabled) {
    if (busCols.empty() && busTr) CollectColliders();
    for (Collider* collider : busCols) busline::SetEnabled(collider, enabled);
}

SpawnPoint* BusSpawnManager::PickSpawnPoint(std::string_view tagFilter) {
    const std::vector<SpawnPoint*> points = FindAll<SpawnPoint>();
    const auto wanted = std::ranges::find(points, tagFilter, &SpawnPoint::tagHint);
    if (!tagFilter.empty() && wanted != points.end()) return *wanted;
    return points.empty() ? nullptr : points.front();
}

Vec3 BusSpawnManager::FindClearNearbyPosition(Vec3 origin, float radius, LayerMask mask) {
    const auto isClear = [&](Vec3 spot) { return Physics::OverlapSphere(spot, radius, {.layers = mask}).empty(); };
    if (isClear(origin)) return origin;
    for (const float ring : kRingRadii) {
        for (const float angle : kRingAngles) {
            const Vec3 candidate = origin + Vec3{std::cos(angle * kDegToRad), 0, std::sin(angle * kDegToRad)} * ring;
            if (isClear(candidate)) return candidate;
        }
    }
    return origin;
}

Routine BusSpawnManager::StableWarpRoutine() {
    if (!busTr) co_return;
    const SpawnPoint* spawn =
        PickSpawnPoint(readFromPlayerPrefs ? kDesiredSpawnTag.GetOr(desiredTagHint) : desiredTagHint);
    if (!spawn) co_return Log::Warning("[BusSpawnManager] No SpawnPoint found in scene.");

    Pose pose = spawn->Target();
    if (alignToGround) pose.position = Grounded(pose.position);
    HoldBus();
    MoveBus(pose);
    // With a settleTime of 0.05 and a physics step of 0.02, the timer passes 0, 0.02 and 0.04, so
    // this waits three steps.
    for (float timer = 0; timer < settleTime; timer += Time::PhysicsStep()) co_await NextPhysicsStep();
    ReleaseBus();
}

Vec3 BusSpawnManager::Grounded(Vec3 position) const {
    // Starting 0.25 above and reaching 5 down, the ray finds ground as far as 4.75 below the
    // point. The bus is ignored because its colliders are not yet switched off here.
    const auto ground = Physics::Raycast(position + kUp * dropHeight, -kUp, rayDistance,
                                         {.layers = LayerMask::All(), .ignored = busTr});
    return ground ? ground->point : position;
}

void BusSpawnManager::HoldBus() {
    // A repeated hold keeps the mode recorded first, not the Discrete set below. Without a body
    // the value merely marks the bus as held, so that ReleaseBus turns the colliders back on.
    heldDetection = heldDetection.value_or(busRb ? busRb->collisionDetection : CollisionDetection::Discrete);
    if (busRb) {
        busRb->collisionDetection = CollisionDetection::Discrete;
        busRb->Halt();
        busRb->SetKinematic(true);
    }
    ToggleBusColliders(false);
}

void BusSpawnManager::MoveBus(const Pose& pose) {
    busTr->SetPose(pose);
    // A zero lastBusPos stands for no earlier warp, and the cameras then get a zero shift.
    NotifyCamerasOfWarp(*busTr, IsZero(lastBusPos) ? Vec3{0} : pose.position - lastBusPos);
    lastBusPos = pose.position;
    if (!avoidInitialOverlap) return;

    const Vec3 clear = FindClearNearbyPosition(pose.position, spawnClearRadius, obstacleMask);
    if (IsZero(clear - pose.position)) return;
    busTr->SetPosition(clear);
    NotifyCamerasOfWarp(*busTr, Vec3{0});
    lastBusPos = clear;
}

void BusSpawnManager::ReleaseBus() {
    // Emptied at once, so a second release does nothing.
    const auto detection = std::exchange(heldDetection, std::nullopt);
    if (!detection) return;
    ToggleBusColliders(true);
    if (!busRb) return;
    busRb->SetKinematic(false);
    busRb->collisionDetection = *detection;
    busRb->Halt();
    busRb->Sleep();
}

}  // namespace busline
