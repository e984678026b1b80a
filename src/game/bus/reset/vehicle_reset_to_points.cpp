/*
 * Moves the player's bus upright to the nearest marker, or lifts it in place when there is none. A
 * routine started on creation polls for the rigid body by tag, and a reset pressed before that
 * succeeds tries to bind on the spot. The move itself is a routine spread over physics steps: it
 * suspends the listed behaviours, holds the body kinematic while it is placed, and gives both back
 * through EndSnap.
 */
#include "game/bus/reset/vehicle_reset_to_points.h"

#include "game/bus/player_bus.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {
namespace {

using enum Log::Level;

constexpr float kInPlaceLift = 2;

// Only the heading is kept, so pitch and roll from a tipped bus or a slanted marker are dropped.
Pose UprightAbove(const SceneObject& object, float height) {
    return {object.Position() + kUp * height, Yaw(Heading(object.Forward()))};
}

}  // namespace

void VehicleResetToPoints::OnCreate() {
    if (!rb && autoBindToPlayerTag) rebindCo = Start(AutoBindRoutine());
}

void VehicleResetToPoints::ForceRebindNow() {
    if (rebindCo) rebindCo->Stop();
    // Otherwise the bus that was bound before would be carried along with the new one.
    if (rb && visualRoot == &rb->Owner()) visualRoot = nullptr;
    // Must be cleared before the search starts, which takes a body already set as its goal
    // reached.
    rb = nullptr;
    rebindCo = Start(AutoBindRoutine());
}

void VehicleResetToPoints::SetPlayerTag(std::string tag) {
    playerTag = std::move(tag);
    ForceRebindNow();
}

RigidBody* VehicleResetToPoints::TryFindPlayerRB() const {
    // Passes over tagged objects without a body, and takes the first that has one.
    for (const SceneObject* player : FindPlayerBuses(playerTag)) {
        if (auto* body = player->GetInChildren<RigidBody>(Inactive::Include)) return body;
    }
    return nullptr;
}

bool VehicleResetToPoints::TryBind() {
    rb = TryFindPlayerRB();
    // Falling back to the body's own object means that the snap has no second object to move.
    if (rb && !visualRoot) visualRoot = rb->Owner();
    return rb;
}

Routine VehicleResetToPoints::AutoBindRoutine() {
    if (initialBindDelay > 0) co_await Seconds(initialBindDelay);
    bool bound = false;
    // A lazy bind in the meantime ends the search quietly.
    const auto bind = [this, &bound] { return rb || (bound = TryBind()); };
    if (co_await KeepTrying(
            bind, {.interval = rebindPollInterval, .timeout = rebindTimeout > 0 ? rebindTimeout : kNoTimeout})) {
        if (bound) Note(Info, "[Reset] Auto-bound to player RB '{}' via tag '{}'.", rb->Owner().Name(), playerTag);
    } else {
        Note(Warning, "[Reset] Auto-bind timed out after {:.2f}s. Will try again on demand.", rebindTimeout);
    }
}

bool VehicleResetToPoints::EnsureRB() {
    // With automatic binding off, only a body set from outside will do.
    if (rb || !autoBindToPlayerTag) return rb;
    if (TryBind()) {
        Note(Info, "[Reset] Lazy-bound to player RB '{}'.", rb->Owner().Name());
    } else if (!rebindCo) {
        // Started only if no search ever was. Later calls still try to bind once each, above.
        rebindCo = Start(AutoBindRoutine());
    }
    return rb;
}

void VehicleResetToPoints::ResetToNearestSpawn() {
    if (!EnsureRB()) return Note(Warning, "[Reset] No rigid body found yet. Binding will be tried again; press again.");
    if (!isSnapping) Start(ApplySnapRoutine(NearestSpawnPose()));
}

Pose VehicleResetToPoints::NearestSpawnPose() const {
    const SceneObject& bus = rb->Owner();
    const std::vector<SceneObject*> markers = FindAllWithTag(spawnTag);
    if (markers.empty()) {
        Note(Warning, "[Reset] No objects with tag '{}' found. Uprighting in place.", spawnTag);
        return UprightAbove(bus, kInPlaceLift);
    }
    const SceneObject& nearest = *std::ranges::min(
        markers, {}, [&](const SceneObject* marker) { return Distance(marker->Position(), bus.Position()); });
    Note(Info, "[Reset] Nearest SP: {} at {}", nearest.Name(), nearest.Position());
    return UprightAbove(nearest, lift);
}

Routine VehicleResetToPoints::ApplySnapRoutine(Pose target) {
    isSnapping = true;
    SetBehavioursEnabled(false);
    const Hold snapping([this] { EndSnap(); });
    co_await NextPhysicsStep();
    // The body may have gone during the wait.
    if (!rb) co_return EndSnap();

    const Ref<SceneObject> bus = rb->Owner();
    // Measured before the bus moves, as the cameras need the whole displacement.
    const Vec3 jump = target.position - bus->Position();
    // Remembered only if the body was not kinematic already, so that EndSnap leaves one that was
    // as it found it.
    if (!rb->IsKinematic()) madeKinematic = rb;
    rb->SetKinematic(true);
    bus->SetPose(target);
    rb->Halt();
    // Under a shared root the visual is left alone, as placing it too would put it on the body's
    // own pose.
    if (visualRoot && &visualRoot->Root() != &bus->Root()) visualRoot->SetPose(target);
    NotifyCamerasOfWarp(*bus, jump);
    // The body stays kinematic for one step at its new place before physics takes it back.
    co_await NextPhysicsStep();

    EndSnap();
    if (bus)
        Note(Info, "[Reset] Teleported & settled. RB @ {} | Visual @ {}", bus->Position(),
             (visualRoot ? visualRoot : bus)->Position());
}

// Can be reached more than once for a snap. The exchange lets the first call do the work and turns
// the rest into no-ops.
void VehicleResetToPoints::EndSnap() {
    if (!std::exchange(isSnapping, false)) return;
    if (RigidBody* body = std::exchange(madeKinematic, nullptr)) body->SetKinematic(false);
    SetBehavioursEnabled(true);
}

void VehicleResetToPoints::SetBehavioursEnabled(bool enabled) const {
    for (Component* behaviour : ostrelBehavioursToSuspend) busline::SetEnabled(behaviour, enabled);
}

}  // namespace busline
