/*
 * Shows the loading panel, the stop markers and the fireworks after the last route. Each spawn of
 * a marker first destroys the one before, so the two instance references never lose track of an
 * object. The celebration repeats bursts for as long as the final panel is active, and its waits
 * run on real time, independent of the game clock.
 */
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/effects/fireworks.h"
#include "game/missions/career/mission_manager.h"

namespace busline {
namespace {

constexpr float kBarFillTime = 1.5f;
constexpr float kBarNearlyFull = 0.9f;

constexpr fx::Fireworks kFinalFirework{
    .name = "FinalFirework",
    .particleName = "Particle_{1}",
    .minCount = 14,
    .size = 18,
    .jitter = 8,
    .gap = 0,
    .spark = {.distance = {100, 250}, .duration = 1, .scale = {0.6f, 1}, .spin = 300}};
constexpr float kFireworkLife = 1.2f;  ///< Real seconds from the making of its area.
constexpr float kFireworkGap = 0.1f;
constexpr std::array kBurstColors{fx::kSparkGold, fx::kSparkRed, fx::kSparkBlue};
constexpr std::array<Vec2, 7> kFireworkPlaces{
    {{-280, 220}, {280, 200}, {-250, -150}, {250, -120}, {0, 180}, {-150, 0}, {150, 20}}};

Pose MarkerPose(const SceneObject& stop, Vec3 offset) { return {stop.Position() + offset, stop.Rotation()}; }

}  // namespace

void MissionManager::ShowLoadingUI(bool show) {
    SetActive(missionLoadingPanel, show);
    // Hiding leaves text and bar as they are; each showing starts them afresh from 0.
    if (!show) return;
    SetText(loadingStatusText, "Loading Mission Summary...");
    SetValue(loadingProgressBar, 0);
}

// Runs beside the sequence that started it and only moves the bar: after 0.75 of its 1.5 s the bar
// stands at 0.5.
Routine MissionManager::AnimateLoadingBar() {
    for (float elapsed = 0; elapsed < kBarFillTime; elapsed += Time::Delta()) {
        SetValue(loadingProgressBar, elapsed / kBarFillTime);
        co_await NextFrame();
    }
    // The last step to full belongs to `ShowSummary`, which sets 1 when the summary is ready.
    SetValue(loadingProgressBar, kBarNearlyFull);
}

void MissionManager::SpawnStartMarker() {
    DespawnStartMarker();
    if (!activeStartStop || !startMarkerPrefab) return;
    startMarkerInstance = Owner().GetScene().Create(startMarkerPrefab, MarkerPose(*activeStartStop, startMarkerOffset));
}

void MissionManager::SpawnEndMarker() {
    DespawnEndMarker();
    if (!HasStops(endStops) || !endMarkerPrefab) return;
    // An empty parent for the markers of all possible end stops, so that `DespawnEndMarker`
    // removes them together by destroying one object.
    endMarkerInstance = Owner().GetScene().Create("EndMarkers");
    for (const SceneObject* stop : *endStops)
        Instantiate(endMarkerPrefab, MarkerPose(*stop, endMarkerOffset), endMarkerInstance);
}

// The reference is emptied as its object is destroyed, so a repeated call has no old object to
// destroy again.
void MissionManager::DespawnStartMarker() { Destroy(std::exchange(startMarkerInstance, nullptr)); }

void MissionManager::DespawnEndMarker() { Destroy(std::exchange(endMarkerInstance, nullptr)); }

void MissionManager::ClearMarkers() {
    DespawnStartMarker();
    DespawnEndMarker();
}

Routine MissionManager::ContinuousCelebrationLoop() {
    // Checked before each burst, so hiding the panel ends the loop even if nobody stops it. With
    // the defaults a new burst begins every 3 × 0.1 + 1.5 = 1.8 s.
    while (allMissionsCompletePanel && allMissionsCompletePanel->IsActive()) {
        co_await ShowFinalCelebrationBurst();
        co_await RealSeconds(finalCelebrationLoopInterval);
    }
}

Routine MissionManager::ShowFinalCelebrationBurst() {
    // Shuffles a copy, as the table is constant. Taking the first three of seven shuffled places
    // means that no two fireworks of a burst share a spot, while the colours keep their order.
    std::array places = kFireworkPlaces;
    Random().Shuffle(places);
    // Each firework runs on by itself and takes its area with it, so that a burst lasts only its gaps and a
    // celebration that is stopped in mid-burst leaves nothing behind.
    for (size_t i = 0; i < kBurstColors.size(); ++i) {
        Start(ShowFinalBuiltInFireworkAt(places[i], kBurstColors[i]));
        co_await RealSeconds(kFireworkGap);
    }
}

Routine MissionManager::ShowFinalBuiltInFireworkAt(Vec2 position, Color burstColor) {
    return fx::Play(kFinalFirework, this, allMissionsCompletePanel, {{position, burstColor}}, kFireworkLife);
}

}  // namespace busline
