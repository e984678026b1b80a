/*
 * Keeps the loaded pieces of a map by key and loads or releases them in routines. Each routine
 * takes a hold that stops time, pauses the sound and shows the panel, and the game runs on once
 * the hold is released. `activeMaps` lists finished pieces and `loading` those under way, so a
 * second request for either is turned away.
 */
#include "game/shell/streaming/map_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/core/clock.h"

namespace busline {
namespace {

constexpr std::string_view kPieceWithTraffic = "02";
constexpr float kUnloadSeconds = 1.5f;
constexpr float kUnloadRestSeconds = 0.2f;

}  // namespace

void MapManager::OnStart() {
    if (!initialMapKey.empty()) LoadMap(initialMapKey);
}

// The routines end here, and their holds set the game going again.
void MapManager::OnDisable() { loading.clear(); }

void MapManager::LoadMap(const std::string& mapKey) {
    if (activeMaps.contains(mapKey)) return Log::Info("{} is already loaded.", mapKey);
    if (!loading.contains(mapKey)) Start(LoadMapAsync(mapKey));
}

// A key that is not in `activeMaps`, including one still loading, is ignored.
void MapManager::UnloadMap(const std::string& mapKey) {
    const auto piece = activeMaps.find(mapKey);
    if (piece != activeMaps.end()) Start(UnloadMapAsync(mapKey, piece->second));
}

void MapManager::SetObjectsActive(bool state) const {
    for (SceneObject* object : toDeactive) SetActive(object, state);
}

// Gives the first match in the order of the subtree, or null if there is none.
SceneObject* MapManager::FindChildWithTag(SceneObject& parent, std::string_view tag) {
    const std::vector<SceneObject*> objects = parent.Subtree();
    const auto found = std::ranges::find(objects, tag, &SceneObject::Tag);
    return found == objects.end() ? nullptr : *found;
}

Routine MapManager::LoadMapAsync(std::string mapKey) {
    loading.insert(mapKey);
    const Operation<Ref<SceneObject>> piece = Content::Instantiate(mapKey);
    Hold frozen = Frozen();
    while (!piece.IsDone()) {
        SetValue(loadingBar, piece.Progress());
        co_await NextFrame();
    }
    // Released before the result is looked at, so that a failed load does not leave the game
    // frozen.
    frozen.Release();
    // A failed key leaves the set too and may be asked for again.
    loading.erase(mapKey);

    if (!piece.Result()) {
        Log::Error("Failed to load map: {}", mapKey);
        co_return;
    }
    activeMaps[mapKey] = piece.Result();
    Log::Info("Loaded map: {}", mapKey);
    if (mapKey != kPieceWithTraffic) co_return;
    if (SceneObject* traffic = FindChildWithTag(*piece.Result(), "traffic")) {
        toActive = traffic;
        traffic->SetActive(true);
    }
}

Routine MapManager::UnloadMapAsync(std::string mapKey, Ref<SceneObject> map) {
    Hold frozen = Frozen();
    for (float timer = 0; timer < kUnloadSeconds;) {
        // Real time is needed because the hold has set the time scale to 0, and scaled time would
        // never reach the end. The bar follows the clock, not the work: after 0.75 of 1.5 s it
        // stands at half.
        timer += Time::RealDelta();
        SetValue(loadingBar, timer / kUnloadSeconds);
        co_await NextFrame();
    }
    Content::ReleaseInstance(map);
    activeMaps.erase(mapKey);
    // Stays frozen a little longer after the piece is released.
    co_await RealSeconds(kUnloadRestSeconds);
    frozen.Release();
    Log::Info("Unloaded map: {}", mapKey);
}

Hold MapManager::Frozen() {
    Freeze(true);
    return Hold([this] { Freeze(false); });
}

void MapManager::Freeze(bool frozen) {
    isFrozen = frozen;
    SetObjectsActive(!frozen);
    SetActive(loadingPanel, frozen);
    SetValue(loadingBar, frozen ? 0 : 1);
    SetActive(loadingBar, frozen);
    Time::SetScale(frozen ? 0 : 1);
    Audio::SetPaused(frozen);
}

}  // namespace busline
