#pragma once

#include <functional>
#include <string>

#include "art/city/plan/path.h"
#include "support/play_session.h"

namespace busline::bench {

/// Boots a map at 1280×720 and, unless `saved` has another, the lowest quality, drives along `route` for so many
/// seconds of game time with every frame drawn, and reports the load time, the frame times, the triangles, the draw
/// calls and the peak memory. `route` is asked for once the bus stands at its start.
void MeasureDrive(const std::string& map, const std::function<art::Path()>& route, float seconds,
                  SavedValues saved = {});

}  // namespace busline::bench
