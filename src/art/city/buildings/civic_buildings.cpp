/*
 * Assembles a market, a station, a town hall and a park in the frame of each landmark's grounds,
 * whose front lies at z = 0. Each builder paves, then gathers its fixed parts in `site.prop`,
 * which the caller places in the town afterwards. Plants, parked vehicles and occupied plots
 * instead go straight to the town works through `site.plot.pose`, so that pose must be final
 * before a builder runs. Halls report the height of their eaves, and the station and town hall
 * stack their upper parts from it.
 */
#include "art/city/buildings/building_parts.h"
#include "art/city/buildings/landmarks.h"
#include "art/city/streets/street_props.h"

namespace busline::art {
namespace {

constexpr Color kFlagstones = Hex(0xE4D4B8);

/// An arcade with storeys of arched windows over it, under tiles. Gives the height of its eaves.
float AddHall(LandmarkSite& site, Rect plan, int upperStoreys, Color plaster) {
    constexpr float kArcadeHeight = 4.6f;
    AddWalls(site.prop, plan, {Strip::Arcade, plaster, 0, kArcadeHeight, 3.8f});
    const float height =
        AddStoreys(site.prop, plan, kArcadeHeight, upperStoreys, Strip::Arches, plaster, site.works.rng);
    AddCornice(site.prop, plan, kArcadeHeight - 0.12f, kWhitewash, 0.4f);
    // The rise follows the shorter side, so a long hall gets no taller a roof: the station's 56 by
    // 10 wing rises 10 * 0.3 = 3.
    AddRoof(site.prop, plan, height, {.rise = std::min(plan.Size().x, plan.Size().y) * 0.3f, .overhang = 1});
    AddFoundation(site.prop, plan, height);
    site.Occupy(plan);
    return height;
}

/// Columns under a pediment that bears the name.
void AddPortico(LandmarkSite& site, Rect plan, float height) {
    Prop& prop = site.prop;
    for (int i = 0; i < 6; ++i) {
        // Six columns need five gaps, hence the division by 5. On the station's 12-wide portico
        // they run from x = -5.4 to 5.4 in steps of 2.16.
        const Vec3 foot{Lerp(plan.min.x + 0.6f, plan.max.x - 0.6f, i / 5.0f), 0, plan.min.y + 0.6f};
        AddRod(Painted(prop, kWhitewash), foot, foot + kUp * height, 0.42f, 7);
    }
    // The beam is 1.8 high and centred 0.9 above the columns, so it ends at height + 1.8, where
    // the roof begins.
    Painted(prop, kWhitewash).Box(FromPlan(plan.Center(), height + 0.9f), FromPlan(plan.Size(), 1.8f));
    // The roof ignores the portico's own depth and is made 0.1 deeper than it is wide, which keeps
    // z its longer side. At the station a portico 4 deep gets a roof 12.1 deep, running back into
    // the hall behind.
    const Rect roof{plan.min, {plan.max.x, plan.min.y + plan.Size().x + 0.1f}};
    AddRoof(prop, roof, height + 1.8f, {.rise = 2.8f, .overhang = 0.3f, .gables = kWhitewash});
    AddBoard(prop, {{plan.Center().x, height + 0.9f, plan.min.y - 0.02f}}, 6.8f, site.nameBoard);
    // One solid fills the whole portico, the gaps between the columns included.
    prop.AddSolid(FromPlan(plan.Center(), height / 2), FromPlan(plan.Size(), height));
    prop.AddPatch(Finish::LightPool, {plan.Center().x, plan.min.y}, {12, 8}, kLampLight.WithAlpha(0.35f));
}

void AddFountain(Prop& prop, Vec2 place) {
    MeshBuilder& mesh = Painted(prop, kWhitewash);
    const auto at = mesh.At(FromPlan(place));
    // Profiles are pairs of radius and height. This one climbs the outside of the basin, crosses
    // the rim and drops to the inner floor at 0.3.
    mesh.Lathe({{{3.2f, -0.3f}, {3.2f, 0.6f}, {2.8f, 0.6f}, {2.8f, 0.3f}}}, 10, Shading::Flat);
    mesh.Lathe({{{0.5f, 0}, {0.3f, 1.5f}, {1.4f, 1.9f}, {0.2f, 1.9f}, {0.15f, 2.7f}, {0.7f, 3}, {0, 3.1f}}}, 8);
    // The water is a flat disc at 0.4, above the end of the basin's wall at 0.3 and as wide as its
    // inner radius of 2.8, so no gap shows round it.
    mesh.Paint(Hex(0x58C4E0)).Lathe({{{2.8f, 0.4f}, {0, 0.4f}}}, 10);
    prop.AddSolid(FromPlan(place, 1), {5.4f, 2, 5.4f});
}

}  // namespace

void BuildMarket(LandmarkSite& site) {
    const Rect hall{{-18, 10}, {18, 26}};
    site.Pave(site.Plan(), kFlagstones);
    AddHall(site, hall, 0, Hex(0xFFD070));
    // Shrinking the hall by 5 leaves a raised middle part of 26 by 6. The hall's roof rises 16 *
    // 0.3 = 4.8, and these walls start at 7.4 so that their foot is sunk in its slope.
    const Rect lantern = Grown(hall, -5);
    AddWalls(site.prop, lantern, {Strip::Railing, kWhitewash, 7.4f, 9.4f, 2});
    AddRoof(site.prop, lantern, 9.4f, {.rise = 2.2f, .overhang = 1});
    AddBoard(site.prop, {{0, 5.8f, 8.9f}}, 9.5f, site.nameBoard);
    // The steps give nine places from -18 to 18. Both numbers are exact in binary, so x does reach
    // 0 and the middle is left open as the way in, with four stalls on either side.
    for (float x = -18; x <= 18; x += 4.5f) {
        if (x != 0) site.prop.Add(FruitStall(site.works.rng), {{x, 0, site.works.rng.Range(2, 6.5f)}});
    }
    for (const float x : {-20.0f, 20.0f}) {
        site.prop.Add(Lantern(), {{x, 0, 1}});
        AddBunting(site.prop, {x, 4.6f, 1}, {x / 5, 4.6f, 9});
    }
}

void BuildStation(LandmarkSite& site) {
    constexpr Color kOchre = Hex(0xFFE0A0);
    Prop& prop = site.prop;
    site.Pave(site.Plan(), kFlagstones);
    AddHall(site, {{-28, 16}, {28, 26}}, 0, kOchre);
    // The middle hall overlaps the long one and stands 2 proud of it at front and back. Its eaves,
    // not those of the wing, carry the clock.
    const float eaves = AddHall(site, {{-9, 14}, {9, 28}}, 2, kOchre);
    // 4.6 matches the arcade height in AddHall, and the portico ends at z = 14, where the middle
    // hall begins.
    AddPortico(site, {{-6, 10}, {6, 14}}, 4.6f);
    AddBlock(Painted(prop, kWhite).Uv(EmblemUv(Emblem::Clock)), Square({0, 15.5f}, 3), eaves, eaves + 3);
    // The extra 0.01 keeps the roof off the plane of the clock block's top.
    AddRoof(prop, Square({0, 15.5f}, 3), eaves + 3.01f, {.rise = 2, .overhang = 0.4f});

    for (const float x : {-16.0f, -13.5f, 13.5f, 21.5f}) {
        // Vehicles belong to the town rather than to the prop, so their pose is carried out of the
        // grounds' frame here. Adding x to the yaw turns each one a little differently: 164
        // degrees at -16, 193.5 at 13.5.
        site.works.Park(TrafficKind::ThreeWheeler, site.plot.pose * Pose{{x, 0, 2.5f}, Yaw(180 + x)});
    }

    // With grounds 46 deep the platform spans z = 40 to 49, so it runs 3 past their back edge.
    const Rect platform{{-30, site.plot.depth - 6}, {30, site.plot.depth + 3}};
    AddBlock(Painted(prop, kConcrete), platform, -0.5f, 0.7f);
    AddRoof(prop, Grown(platform, -1), 4.6f, {Strip::Sheet, Hex(0xB8583C), 1.4f, 0.8f, kWhitewash});
    prop.AddSolid(FromPlan(platform.Center(), 1), FromPlan(platform.Size(), 2));
    // Seven posts hold up the platform roof, and the same x also sets out the forecourt: palms at
    // 18 and 27 on either side, lanterns at 9, and nothing before the entrance at 0.
    for (float x = -27; x <= 27; x += 9) {
        AddRod(Painted(prop, kIron), {x, 0, platform.Center().y}, {x, 4.6f, platform.Center().y}, 0.12f);
        if (std::abs(x) > 10) site.Plant(site.works.nursery.palms, {x, 6});
        if (std::abs(x) == 9) prop.Add(Lantern(), {{x, 0, 5}});
    }
}

void BuildTownHall(LandmarkSite& site) {
    constexpr Vec2 kDome{0, 23};
    Prop& prop = site.prop;
    site.Pave({{-7, 0}, {7, 17}}, kFlagstones);
    const float eaves = AddHall(site, {{-21, 17}, {21, 29}}, 2, kWhitewash);
    // The portico's beam is 1.8 high, so columns that much shorter bring its top level with the
    // eaves.
    AddPortico(site, {{-7, 12}, {7, 17}}, eaves - 1.8f);
    AddWalls(prop, Square(kDome, 7.6f), {Strip::Arches, kWhitewash, eaves + 2.5f, eaves + 6.5f, 2.5f});
    // The slab spans eaves + 6.4 to eaves + 6.8: it laps over the drum's top at 6.5, and the
    // copper dome starts on its upper face.
    Painted(prop, kWhitewash).Box(FromPlan(kDome, eaves + 6.6f), {8.4f, 0.4f, 8.4f});
    {
        MeshBuilder& copper = Painted(prop, Hex(0x58B8A0));
        const auto at = copper.At(FromPlan(kDome, eaves + 6.8f));
        copper.Lathe({{{3.7f, 0}, {3.6f, 1.4f}, {2.8f, 3}, {1.5f, 4}, {0.3f, 4.4f}, {0, 7}}}, 12);
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddFountain(prop, {side * 14, 8});
        prop.Add(Lantern(), {{side * 6, 0, 2}});
        site.Plant(site.works.nursery.palms, {side * 22, 4});
        // The hedge starts at 9 to clear the portico, which ends at 7. Six bushes fit on each
        // side, the last at 21.
        for (float x = 9; x < 22; x += 2.4f) site.Plant(site.works.nursery.bushes, {side * x, 15}, 0.9f);
    }
}

void BuildPark(LandmarkSite& site) {
    const Nursery& nursery = site.works.nursery;
    const Rect plan = site.Plan();
    site.Pave({{-2, 0}, {2, 9}}, kFlagstones);
    site.Pave({{-6, 9}, {6, 21}}, kFlagstones);
    AddFountain(site.prop, {0, 15});
    AddBoard(site.prop, {{0, 3.9f, 1}}, 5, site.nameBoard, true);
    for (const float side : {-1.0f, 1.0f}) {
        // The gateposts' inner faces are at 2.45, so the board, 5 wide, just meets them on both
        // sides.
        AddBlock(Painted(site.prop, kWhitewash), Square({side * 2.7f, 1}, 0.5f), -0.5f, 4.6f);
        AddLowWall(site.prop, {side * 2.9f, -0.1f, 1}, {side * plan.max.x, -0.1f, 1}, 0.9f, Strip::Railing, kWhitewash);
        site.prop.Add(Bench(), {{side * 5, 0, 15}, Yaw(side * 90)});
        site.prop.Add(Lantern(), {{side * 5, 0, 10}});
        site.Plant(nursery.bloomingTrees, {side * 13, 14}, 0.85f);
        for (float x = 4; x < plan.max.x; x += 3.4f) site.Plant(nursery.bushes, {side * x, 3});
        // x takes the values 4, 12 and 20, all exact, so the comparison holds and each side gets a
        // tree between two palms.
        for (float x = 4; x < plan.max.x; x += 8) site.Plant(x == 12 ? nursery.trees : nursery.palms, {side * x, 26});
    }
}

}  // namespace busline::art
