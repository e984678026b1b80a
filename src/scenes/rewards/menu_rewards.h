#pragma once

#include "scenes/menu/menu.h"

namespace busline {

/// The level bar of the main panel, and the level-up card, which waits until that panel has the screen to itself.
void AddLevelRewards(const Menu& menu);

/// The first-time panel: hidden in the welcome layer, and closed again by its own button.
SceneObject& AddWelcomeGifts(const Menu& menu);

}  // namespace busline
