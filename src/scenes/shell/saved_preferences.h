#pragma once

#include "engine/core/scene.h"
#include "game/world/quality_toggle_group.h"

namespace busline {

/// One for each of the engine's quality levels, without buttons.
std::vector<QualityToggleGroup_Ostrel::QualityOption> QualityOptions();

/// Applies the saved effects volume and graphics quality when the scene starts. They hold for the whole run.
void AddSavedPreferences(Scene& scene);

}  // namespace busline
