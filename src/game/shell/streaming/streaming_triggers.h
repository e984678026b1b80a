#pragma once

#include <string>
#include <vector>

#include "engine/core/operation.h"
#include "engine/core/scene.h"
#include "game/bus/player_trigger.h"

// Volumes that change what is loaded as the bus drives into them.
namespace busline {

class MapManager;

/// Asks the `MapManager` for something, at most once a cooldown.
class MapZone : public PlayerTrigger {
public:
    float cooldown = 2;  ///< Seconds of game time.
    Ref<SceneObject> toActive;
    Ref<SceneObject> toDeActive;

private:
    void OnPlayerEnter() final;
    virtual void Ask(MapManager& manager) const = 0;

    float lastTriggerTime = -std::numeric_limits<float>::infinity();
};

class LoadZone final : public MapZone {
public:
    std::string mapToLoad;

private:
    void Ask(MapManager& manager) const override;
};

class UnloadZone final : public MapZone {
public:
    std::string mapToUnload;

private:
    void Ask(MapManager& manager) const override;
};

/// Switches objects that are in the scene already.
class MapLoaderTrigger final : public PlayerTrigger {
public:
    std::vector<Ref<SceneObject>> mapsToActivate;
    std::vector<Ref<SceneObject>> mapsToDeactivate;

private:
    void OnPlayerEnter() override;
};

/// Loads a content scene beside the running ones, once in its life.
class MapPreloader final : public PlayerTrigger {
public:
    std::string mapToLoad = "Map2Scene";
    Ref<SceneObject> toSetActive;
    Ref<SceneObject> toDeactive;

    void UnloadMap() const;

private:
    void OnPlayerEnter() override;
    void OnSceneLoaded(const Operation<Ref<Scene>>& load) { loadedScene = load.Result(); }

    Ref<Scene> loadedScene;
    bool hasLoaded = false;
};

class MapUnloader final : public PlayerTrigger {
public:
    Ref<MapPreloader> preloader;
    Ref<SceneObject> toSetActive;
    Ref<SceneObject> toDeactive;

private:
    void OnPlayerEnter() override;
};

/// Marks where one map would lead into another. Driving into it has no effect.
class MapTrigger final : public PlayerTrigger {
public:
    std::string mapToLoad;
    Ref<SceneObject> spawnPointInTargetMap;

private:
    void OnPlayerEnter() override {}
};

/// Replaces everything that is loaded with the coast town.
class LoadMap2OnTrigger final : public PlayerTrigger {
    void OnPlayerEnter() override;
};

}  // namespace busline
