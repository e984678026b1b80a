#pragma once

#include "engine/core/scene.h"
#include "game/missions/summary/mission_summary_ui.h"

namespace busline {

/// The summary of a city route, with its next-stop notice and the `RewardAdManager` that makes its offer.
MissionSummaryUI& AddSummaryScreen(Scene& scene);

}  // namespace busline
