/*
 * Runs a two-step mission: zone triggers report the player's comings and goings, OnFrame times the
 * wait and opens the barrier, and the goal zone then shows the win menu once.
 */
#include "game/missions/stops/checkpoint.h"

#include "engine/physics/collider.h"
#include "game/bus/player_tag.h"

namespace busline {
namespace {

BusCheckpointManager* CheckpointToTell(const Collider& visitor) {
    return visitor.Owner().HasTag(kPlayerTag) ? FindFirst<BusCheckpointManager>() : nullptr;
}

}  // namespace

void BusCheckpointManager::OnFrame() {
    if (!playerInFirstZone || barrierOpened) return;
    stayTimer += Time::Delta();
    if (stayTimer < stayDuration) return;
    SetActive(barrierToDisable, false);
    barrierOpened = true;
    Log::Info("Barrier disabled. You can now proceed.");
}

void BusCheckpointManager::EnterZone(std::string_view zoneName) {
    if (zoneName == kWaitingZone) playerInFirstZone = true;
    // Reaching the goal before the barrier is open has no effect and is not remembered; the player
    // must enter it again afterwards.
    if (zoneName != kGoalZone || !barrierOpened || gameEnded) return;
    gameEnded = true;
    SetActive(winMenuUI, true);
    Log::Info("Game won. Showing menu.");
}

void BusCheckpointManager::ExitZone(std::string_view zoneName) {
    if (zoneName != kWaitingZone) return;
    playerInFirstZone = false;
    // The wait has to be unbroken: with a stayDuration of 5, leaving after 3 seconds means waiting
    // the full 5 again.
    stayTimer = 0;
}

void CheckpointZone::OnTriggerEnter(Collider& other) {
    if (auto* checkpoint = CheckpointToTell(other)) checkpoint->EnterZone(zoneName);
}

void CheckpointZone::OnTriggerExit(Collider& other) {
    if (auto* checkpoint = CheckpointToTell(other)) checkpoint->ExitZone(zoneName);
}

}  // namespace busline
