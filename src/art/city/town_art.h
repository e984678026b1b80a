#pragma once

#include "art/city/plan/land_use.h"
#include "art/city/plan/road_network.h"
#include "art/scenery/scenery.h"
#include "art/traffic/traffic.h"

namespace busline::art {

/// The compass heading of the sun that the baked shade assumes.
inline constexpr float kTownSunHeading = 215;

/// The shapes of a town. The same layout always gives the same town.
struct TownArt {
    struct Parked {
        Pose pose;
        Model model;
    };

    std::vector<SceneryCell> cells;
    std::vector<Plot> buildings;
    /// Where a vehicle stands to be refuelled.
    std::vector<Plot> forecourts;
    std::vector<Parked> parked;
    Model water;
    Model surf;
};

TownArt BuildTownArt(const MapLayout& layout, const RoadNetwork& network);

/// The part of the world, in (x, z), that the town's picture shows.
Rect TownPictureArea(const MapLayout& layout);
/// A street map, north up.
Bitmap PaintTownPicture(const MapLayout& layout, const RoadNetwork& network, const TownArt& art);

}  // namespace busline::art
