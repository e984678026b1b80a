#pragma once

#include "game/missions/career/mission_manager.h"

namespace busline {

/// Gives the controller its next-stop banner, its loading panel and the panel that follows the last route.
/// They stand under its object, so free driving has none of them.
void AddMissionScreens(MissionManager& manager);

}  // namespace busline
