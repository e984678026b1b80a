#pragma once

#include "game/garage/rewards/level_up_panel.h"

namespace busline {

/// Makes a canvas of `root` and builds the level-up card on it. Its button is named "LevelUpContinue".
LevelUpPanel& BuildLevelUpCard(SceneObject& root);

/// An object template: the level-up card together with its `LevelUpTester`, whose keys are U, X and Z.
void BuildLevelUpTester(SceneObject& root);

}  // namespace busline
