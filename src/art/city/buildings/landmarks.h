#pragma once

#include "art/city/town_works.h"

namespace busline::art {

/// A landmark's grounds, in whose frame it is built.
struct LandmarkSite {
    TownWorks& works;
    Plot plot;
    Rect nameBoard;
    Prop prop;

    /// Adds the specimen at (x, z) of the grounds.
    void Plant(const std::vector<Prop>& specimens, Vec2 place, float scale = 1);
    /// Covers the plan with a low stone terrace.
    void Pave(Rect plan, Color color);
    void Occupy(Rect plan);
    Rect Plan() const { return {{-plot.width / 2, 0}, {plot.width / 2, plot.depth}}; }
};

void BuildClockTower(LandmarkSite& site);
void BuildTemple(LandmarkSite& site);
void BuildLighthouse(LandmarkSite& site);
void BuildFort(LandmarkSite& site);
void BuildMarket(LandmarkSite& site);
void BuildStation(LandmarkSite& site);
void BuildTownHall(LandmarkSite& site);
void BuildPark(LandmarkSite& site);

}  // namespace busline::art
