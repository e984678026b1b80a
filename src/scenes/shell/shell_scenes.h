#pragma once

#include "engine/core/scenes.h"

namespace busline {

/// Brings up the persistent managers and waits for the game server.
SceneRecipe EntrySceneRecipe();
/// Shows a tip on the way to the menu or the first drive.
SceneRecipe LoadingSceneRecipe();
/// Loads the world scene and the requested level side by side.
SceneRecipe LoaderSceneRecipe();
/// The bus with its cameras and controls, and the boot that brings a map in beside them.
SceneRecipe WorldSceneRecipe();

/// In place of the entry scene: brings up the managers and goes straight to `target`, a playable map by its boot.
SceneRecipe ShortcutSceneRecipe(std::string target);

}  // namespace busline
