/*
 * Finds a plot for each landmark in the layout, levels it, reserves the land and runs the builder
 * for its kind. The builder works in the plot's own frame, and the finished prop is placed last.
 * LandmarkSite's helpers turn positions in that frame into town ones for plants and occupied
 * ground.
 */
#include "art/city/buildings/landmarks.h"

#include "art/city/masonry.h"

namespace busline::art {
namespace {

struct Design {
    // Called once the plot is level and claimed; it fills the site's prop and leaves placing it to
    // BuildLandmarks.
    void (*build)(LandmarkSite&);
    float width;
    float depth;
};

/// In the order of `LandmarkKind`.
constexpr Design kDesigns[]{{BuildClockTower, 11, 13}, {BuildTemple, 44, 46},   {BuildMarket, 42, 28},
                            {BuildStation, 62, 46},    {BuildTownHall, 48, 34}, {BuildLighthouse, 16, 18},
                            {BuildFort, 92, 22},       {BuildPark, 44, 30}};

/// Grounds are level: on a hillside they become a terrace as high as their highest corner.
void RaiseAboveSlope(Plot& plot, const MapLayout& layout) {
    for (const float x : {-plot.width / 2, plot.width / 2}) {
        for (const float z : {0.0f, plot.depth}) {
            const float corner = layout.HeightAt(ToPlan(plot.pose.TransformPoint({x, 0, z})));
            // The height only ever goes up. From 2, with corners at 1, 3, 5 and 4, it ends at 5.
            plot.pose.position.y = std::max(plot.pose.position.y, corner);
        }
    }
}

}  // namespace

void LandmarkSite::Plant(const std::vector<Prop>& specimens, Vec2 place, float scale) {
    works.Plant(specimens, plot.pose.TransformPoint(FromPlan(place)), scale);
}

void LandmarkSite::Pave(Rect plan, Color color) {
    constexpr float kSlab = 8;
    AddWalls(prop, plan, {Strip::Stone, color, -2 * kFooting, -0.02f});
    // Each slab carries the strip's full height once, so a single floor would stretch the stones
    // over the whole depth. Grounds 28 deep give three slabs of 8 and a last one of 4.
    for (float z = plan.min.y; z < plan.max.y; z += kSlab) {
        const float back = std::min(z + kSlab, plan.max.y);
        AddFloor(Painted(prop, color).Uv(StripUv(Strip::Stone, 0, plan.Size().x / 4)),
                 {{plan.min.x, z}, {plan.max.x, back}}, -0.02f);
    }
}

void LandmarkSite::Occupy(Rect plan) {
    // A plot's origin is the middle of its front edge, not its centre. A plan from (-9, 14) to (9,
    // 28) becomes a plot at (0, 14), 18 wide and 14 deep.
    works.Occupy({plot.pose * Pose{{plan.Center().x, 0, plan.min.y}}, plan.Size().x, plan.Size().y});
}

void BuildLandmarks(TownWorks& works) {
    for (size_t i = 0; i < works.layout.landmarks.size(); ++i) {
        const MapLayout::Landmark& landmark = works.layout.landmarks[i];
        // The kind is used directly as an index, so a new kind needs its design at the matching
        // position. The sign goes by the place in the layout instead.
        const Design& design = kDesigns[static_cast<size_t>(landmark.kind)];
        LandmarkSite site{works, works.PlotNear(landmark.at, design.width, design.depth), works.signs.Landmark(i)};
        // This must precede the build, since plants and parked vehicles are placed through the
        // plot's pose at once and would stay at the old height.
        RaiseAboveSlope(site.plot, works.layout);
        works.land.Claim(site.plot, Use::Reserved);
        design.build(site);
        works.scenery.Place(site.prop, site.plot.pose);
    }
}

}  // namespace busline::art
