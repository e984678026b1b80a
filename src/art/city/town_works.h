#pragma once

#include "art/city/plan/terrain.h"
#include "art/city/textures/sign_atlas.h"
#include "art/city/town_art.h"

namespace busline::art {

/// Specimens that are planted over and over.
struct Nursery {
    explicit Nursery(Rng& rng);

    std::vector<Prop> palms;
    std::vector<Prop> trees;
    std::vector<Prop> bloomingTrees;
    std::vector<Prop> thickets;
    std::vector<Prop> bananas;
    std::vector<Prop> bushes;
    std::vector<Prop> tufts;
    std::vector<Prop> boulders;
};

/// A town under construction: what the steps below share.
struct TownWorks {
    TownWorks(const MapLayout& layout, const RoadNetwork& network);

    const MapLayout& layout;
    const RoadNetwork& network;
    SignAtlas signs;
    Rng rng;
    Nursery nursery;
    LandUse land;
    Scenery scenery;
    TownArt art;
    size_t shopNumber = 0;
    std::map<std::pair<TrafficKind, int>, Model> parkedModels;  ///< By colour, shared by all that look alike.

    /// The plot behind the pavement nearest to a place.
    Plot PlotNear(Vec2 place, float width, float depth) const;
    /// Sets one of the specimens on the ground, at any turn and about that size.
    void Plant(const std::vector<Prop>& specimens, Vec3 place, float scale = 1);
    /// Claims the ground under a building, and notes it for the town's picture.
    void Occupy(const Plot& footprint);
    /// Leaves a vehicle standing there, as an obstacle.
    void Park(TrafficKind kind, const Pose& pose);
    bool IsNearStop(Vec3 point, float distance) const;
};

// In the order in which they claim land.
void BuildRoads(TownWorks& works);
void PaintRoadMarkings(TownWorks& works);
void BuildRailway(TownWorks& works);
void BuildWaterfronts(TownWorks& works);
void BuildLandmarks(TownWorks& works);
void BuildFuelStations(TownWorks& works);
void BuildShelters(TownWorks& works);
void LineStreetsWithBuildings(TownWorks& works);
void FurnishStreets(TownWorks& works);
void CloseTownEdge(TownWorks& works);
void PlantOpenLand(TownWorks& works);
void LayGround(TownWorks& works);

}  // namespace busline::art
