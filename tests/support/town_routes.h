#pragma once

#include "art/city/plan/road_network.h"

namespace busline {

/// Along the proper lanes from a pose past every stop of the town's chain in turn.
art::Path TourOfStops(const art::MapLayout& layout, Pose from);
/// Along the proper lanes and then into the stop's bay, ending in its middle.
art::Path RouteIntoBay(const art::RoadNetwork& network, const Pose& from, std::string_view stopId);

/// Takes the cars, the traffic lights and the train out of the loaded town, by the end of the frame.
void ClearTheRoads();
/// The same, but the traffic lights stay and keep changing.
void ClearTheRoadsButTheSignals();

}  // namespace busline
