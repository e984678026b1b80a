/*
 * Finds the player's bus and HUD, and takes them from the player or gives them back.
 * `EnsureAutoRefs` fills the missing references and `AutoWireRoutine` repeats it at intervals,
 * while `CacheBusParts` collects the body and wheels when first needed. Braking and releasing work
 * on those cached parts. The mission sequences go through `ToggleBusControl`, which switches the
 * driving component and the brakes together.
 */
#include "engine/ui/canvas.h"
#include "game/bus/player_bus.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/passengers/bus_door_controller.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kAutoWireInterval = 0.5f;

/// Prefers an active object.
SceneObject* FindAnyByTag(const std::string& tag) {
    if (tag.empty()) return nullptr;
    SceneObject* active = FindWithTag(tag);
    return active ? active : FindWithTag(tag, Inactive::Include);
}

// Warns once per run of failures, since it is called repeatedly. A success clears `hasWarned`, so
// a later loss is reported again.
SceneObject* AutoWire(std::string_view what, SceneObject* found, const std::string& tag, bool& hasWarned) {
    if (found) {
        Log::Info("[MissionManager] Auto-wired {}: {}", what, found->Name());
    } else if (!hasWarned) {
        Log::Warning("[MissionManager] {} not found (tag '{}').", what, tag);
    }
    hasWarned = !found;
    return found;
}

}  // namespace

void MissionManager::EnsureAutoRefs() {
    if (!playerBus)
        playerBus = AutoWire("Player Bus", FindPlayerBus(playerTag, Inactive::Include), playerTag, loggedNoBus);
    if (!playerHUD) playerHUD = AutoWire("HUD", FindAnyByTag(hudTag), hudTag, loggedNoHUD);
    // Also reached when the bus was assigned beforehand, so its doors are found in that case too.
    if (playerBus) doorController = playerBus->GetInChildren<BusDoorController>(Inactive::Include);
}

Routine MissionManager::AutoWireRoutine() {
    // An attempt reports false even if it has just found everything; the next one confirms it.
    const auto wire = [this] {
        if (HasAllAutoRefs()) return true;
        EnsureAutoRefs();
        return false;
    };
    co_await KeepTrying(wire, {.interval = kAutoWireInterval});
}

void MissionManager::CacheBusParts() {
    if (!playerBus) return;
    if (!busRb) busRb = playerBus->GetInParents<RigidBody>();
    // Wheels are gathered once. A bus on which none were found is searched again at the next call.
    if (!busWheels.empty()) return;
    for (WheelCollider* wheel : playerBus->GetAllInChildren<WheelCollider>(Inactive::Include))
        busWheels.push_back(wheel);
}

float MissionManager::BusSpeed() {
    CacheBusParts();
    // Without a body the speed reads 0, which the stop watchers take for a standing bus.
    return busRb ? Length(busRb->Velocity()) : 0;
}

void MissionManager::ApplyHardStop() {
    CacheBusParts();
    if (zeroVelOnStop && busRb) busRb->Halt();
    for (WheelCollider* wheel : busWheels) {
        if (!wheel) continue;
        // The drive is cut as well, so that the wheels do not push against their own brakes.
        wheel->motorTorque = 0;
        wheel->brakeTorque = hardBrakeTorque;
    }
}

// Needs no search for parts: `ApplyHardStop` brakes only cached wheels, so the cache holds all
// that could need releasing.
void MissionManager::ReleaseHardStop() {
    for (WheelCollider* wheel : busWheels) {
        if (wheel) wheel->brakeTorque = 0;
    }
}

void MissionManager::ToggleBusControl(bool hasControl) {
    if (!playerBus) return;
    busline::SetEnabled(playerBus->Get<CarController>(), hasControl);
    // Disabling the driving component alone would let the bus roll on, and enabling it alone would
    // leave the brakes on.
    hasControl ? ReleaseHardStop() : ApplyHardStop();
}

void MissionManager::ToggleHUD(bool isShown) {
    if (!playerHUD) return;
    if (!playerHUD->Get<CanvasGroup>()) Log::Info("[MissionManager] Added a canvas group to the HUD");
    auto& group = playerHUD->GetOrAdd<CanvasGroup>();
    // Hides the HUD by transparency and leaves its object active. The two flags go along with it,
    // so that invisible buttons do not catch touches.
    group.alpha = isShown ? 1 : 0;
    group.interactable = group.blocksRaycasts = isShown;
}

}  // namespace busline
