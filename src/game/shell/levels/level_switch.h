#pragma once

#include "engine/core/core.h"
#include "engine/core/scene.h"

namespace busline {

/// Swaps the playable level beside the world scene while the game runs.
namespace LevelSwitch {

/// Start it on a component that outlives the old level: one of the world scene, or a persistent one.
Routine SwitchLevel(std::string nextScene);
Routine EnsurePersistentLoaded();
bool HasPersistentLoaded();
void LogLoadedScenes(std::string_view prefix);

}  // namespace LevelSwitch

/// A list to walk while scenes are being unloaded.
std::vector<Ref<Scene>> LoadedScenesLastFirst();

}  // namespace busline
