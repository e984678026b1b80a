#pragma once

#include "scenes/maps/town.h"

namespace busline {

/// One template for each look. A passenger can board the bus; a pedestrian strolls. Any thread may call these.
std::vector<ObjectTemplate> PassengerTemplates();
std::vector<ObjectTemplate> PedestrianTemplates();

/// Gives a stop its queue, the places where its people stand, and the spawner of a route's passengers.
/// `platform` is on the pavement and faces the road.
void AddStopPeople(SceneObject& stop, const Pose& platform);

/// The crowds at the stops and the pedestrians on the pavements.
SceneBuilder PrepareTownPeople(const TownPtr& town);

}  // namespace busline
