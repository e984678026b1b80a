/*
 * Reacts to the player entering a volume by loading, unloading or switching parts of the world.
 * Some volumes go through `MapManager`, others call the content system or switch objects directly.
 */
#include "game/shell/streaming/streaming_triggers.h"

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "game/shell/scene_names.h"
#include "game/shell/streaming/map_manager.h"

namespace busline {

void MapZone::OnPlayerEnter() {
    // The initial minus infinity lets the first entry through. With a cooldown of 2, after an
    // entry at 10 s one at 11.5 s is ignored, without extending the wait, and one at 12 s counts.
    if (Time::Now() - lastTriggerTime < cooldown) return;
    lastTriggerTime = Time::Now();
    if (MapManager* manager = MapManager::Instance()) Ask(*manager);
    SetActive(toActive, true);
    SetActive(toDeActive, false);
}

void LoadZone::Ask(MapManager& manager) const { manager.LoadMap(mapToLoad); }
void UnloadZone::Ask(MapManager& manager) const { manager.UnloadMap(mapToUnload); }

void MapLoaderTrigger::OnPlayerEnter() {
    for (SceneObject* map : mapsToActivate) SetActive(map, true);
    for (SceneObject* map : mapsToDeactivate) {
        if (map && map->IsActive()) map->SetActive(false);
    }
}

void MapPreloader::OnPlayerEnter() {
    // Set before the load ends, so entering again meanwhile starts no second one.
    if (std::exchange(hasLoaded, true)) return;
    Content::LoadScene(mapToLoad).WhenDone(this, std::bind_front(&MapPreloader::OnSceneLoaded, this));
    SetActive(toSetActive, true);
    SetActive(toDeactive, false);
}

void MapPreloader::UnloadMap() const { Content::UnloadScene(loadedScene); }

void MapUnloader::OnPlayerEnter() {
    SetActive(toSetActive, true);
    if (preloader) preloader->UnloadMap();
    SetActive(toDeactive, false);
}

void LoadMap2OnTrigger::OnPlayerEnter() { Scenes::Load(kCoastMap); }

}  // namespace busline
