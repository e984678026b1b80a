/*
 * Turns a town into a career scene: stops with trigger boxes and waiting people, the list of
 * routes, and the MissionManager with its markers, screens and summary. PrepareCareer only packs
 * this up as a builder; the work is done when the builder is run on a scene. The manager is
 * created before the markers and screens, which are attached to it.
 */
#include "scenes/missions/career.h"

#include "game/missions/stops/mission_triggers.h"
#include "game/shell/route_localizer.h"
#include "scenes/missions/mission_markers.h"
#include "scenes/missions/mission_screens.h"
#include "scenes/missions/people.h"
#include "scenes/rewards/summary_screen.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

constexpr Vec3 kBayVolume{3, 4, 10};
constexpr Vec3 kStartVolume{20, 8, 30};

void AddStops(Scene& scene, const art::RoadNetwork& network) {
    SceneObject& stops = scene.Create("BusStops");
    for (const art::RoadNetwork::Stop& plan : network.stops) {
        SceneObject& stop = stops.AddChild(plan.name.english, plan.pose.position, plan.pose.rotation);
        AddTriggerBox(stop, kBayVolume);
        stop.Add<BusStop>().stopId = plan.id;
        AddStopPeople(stop, plan.platform);
    }
}

void ListStopNames(const art::RoadNetwork& network) {
    RouteLocalizer* names = RouteLocalizer::Instance();
    // The localizer may be absent, and then there is no list to fill.
    if (!names) return;
    // Emptied first, so that the list holds this town's stops alone and running it again adds no
    // duplicates.
    names->allRoutes.clear();
    for (const auto& stop : network.stops)
        names->allRoutes.push_back({stop.name.english, stop.name.english, stop.name.sinhala});
}

MissionDatabase& AddRoutes(SceneObject& object, const Town& town) {
    MissionDatabase& database = object.Add<MissionDatabase>();
    database.cityName = town.layout.name.english;
    const std::vector<std::string>& chain = town.layout.chain;
    // Each route joins a stop to the one before it, so the loop starts at 1. A chain of A, B, C
    // gives "A - B" and "B - C"; a chain of one stop or none gives no route.
    for (size_t i = 1; i < chain.size(); ++i) {
        const auto nameOf = [&](size_t stop) { return town.network.StopNamed(chain[stop]).name.english; };
        database.availableRoutes.push_back(
            {fmt::format("{} - {}", nameOf(i - 1), nameOf(i)), database.cityName, chain[i - 1], chain[i]});
    }
    return database;
}

/// It surrounds the spawn point, so that the first stop has its crowd by the time the bus comes in sight of it.
void AddStartTrigger(SceneObject& parent, const Pose& spawn) {
    SceneObject& start = parent.AddChild("MissionStartTrigger", spawn.position, spawn.rotation);
    AddTriggerBox(start, kStartVolume);
    start.Add<MissionStartTrigger>();
}

void BuildCareer(Scene& scene, const Town& town) {
    AddStops(scene, town.network);
    ListStopNames(town.network);

    SceneObject& object = scene.Create("MissionManager");
    object.SetTag(kMissionManagerTag);
    MissionManager& manager = object.Add<MissionManager>();
    manager.missionDatabase = AddRoutes(object, town);
    object.Add<MissionPassengerConnector>();
    AddStartTrigger(object, town.network.spawn);
    AddMissionMarkers(manager);
    AddMissionScreens(manager);
    manager.summaryUI = AddSummaryScreen(scene);
}

}  // namespace

SceneBuilder PrepareCareer(const TownPtr& town) {
    // Captures its own TownPtr, since the reference passed in may be gone by the time the builder
    // runs.
    return [town](Scene& scene) { BuildCareer(scene, *town); };
}

}  // namespace busline
