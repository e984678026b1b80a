#pragma once

#include "game/missions/offroad/offroad_end_trigger.h"

namespace busline {

/// The timer, the result screen with its ad offer, and a finish that fills `gateSize` on the ground at `finishLine`.
OffroadEndTrigger& AddOffroadRun(Scene& scene, const Pose& finishLine, Vec3 gateSize);

/// The running time, at the top of the screen.
void AddOffroadClock(Scene& scene, OffroadEndTrigger& finish);

}  // namespace busline
