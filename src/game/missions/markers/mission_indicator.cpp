/*
 * Leads the player with one arrow at a time, first to the start stop and then to the end stop. A
 * delayed routine finds the mission manager and shows the first arrow, while the frame update does
 * nothing until a manager is set. The flag atStart tells which stop is awaited; reaching the start
 * clears it and moves the arrow, and RefreshArrow sets it again.
 */
#include "game/missions/markers/mission_indicator.h"

#include "game/bus/player_bus.h"

namespace busline {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kReach = 5;
constexpr Vec3 kArrowLift{0, 3, 0};
constexpr Vec3 kLoggedLift{0, 6, 0};

}  // namespace

Routine MissionIndicator::ShowFirstArrow() {
    co_await Seconds(kStartDelay);
    if (!missionManager) missionManager = FindFirst<MissionManager>();
    if (!missionManager) co_return Log::Error("❌ MissionManager not found!");
    Log::Info("[MissionIndicator] ✅ MissionManager found.");
    if (!missionManager->activeStartStop) co_return Log::Error("Start point is null after delay. Arrow won't spawn.");
    // If a manager was already assigned, the frame update may have seen the bus reach the start
    // during the delay. The end arrow is then up and must not be replaced.
    if (atStart) UpdateArrow(missionManager->activeStartStop);
}

void MissionIndicator::OnFrame() {
    if (!missionManager) return;
    if (atStart) {
        if (!PlayerReachedTarget(missionManager->activeStartStop)) return;
        atStart = false;
        UpdateArrow(missionManager->GetCurrentEndPoint());
    }
    // This also runs in the frame in which the start was reached, so an end stop within reach of
    // the bus removes its arrow at once.
    if (PlayerReachedTarget(missionManager->GetCurrentEndPoint())) Destroy(currentArrow);
}

bool MissionIndicator::PlayerReachedTarget(const SceneObject* target) {
    const SceneObject* player = FindPlayerBus();
    // A missing bus or stop counts as not reached, so callers may pass null.
    return player && target && Distance(player->Position(), target->Position()) < kReach;
}

void MissionIndicator::ShowArrowAt(SceneObject* target) {
    if (!arrowPrefab) return Log::Error("[MissionIndicator] ❌ arrowPrefab not assigned!");
    if (!target) return Log::Error("[MissionIndicator] ❌ target is null!");
    currentArrow = Instantiate(arrowPrefab, {target->Position() + kArrowLift}, target);
    Log::Info("[MissionIndicator]  Arrow spawned at: {}", target->Position() + kLoggedLift);
}

void MissionIndicator::UpdateArrow(SceneObject* newTarget) {
    Destroy(currentArrow);
    ShowArrowAt(newTarget);
}

void MissionIndicator::RefreshArrow() {
    Log::Info("[MissionIndicator] RefreshArrow() called.");
    Destroy(currentArrow);
    atStart = true;
    SceneObject* start = missionManager ? missionManager->GetCurrentStartPoint() : nullptr;
    if (!start) return Log::Warning("[MissionIndicator] ❌ startPoint is null!");
    Log::Info("[MissionIndicator] Showing arrow at START point.");
    ShowArrowAt(start);
}

}  // namespace busline
