/*
 * Puts up the buildings along the road: a town at each end, a house across each end of the road,
 * the factories, and lone cottages between the towns. Every building goes through Erect, which
 * adds a terrace, places the whole and clears the ground around it. Homesteads come last because
 * they avoid ground that is already cleared. The random choices share works.rng, so one more draw
 * changes all that follow.
 */
#include "art/city/buildings/buildings.h"
#include "art/city/masonry.h"
#include "art/city/streets/street_props.h"
#include "art/hills/hill_works.h"
#include "art/people/people.h"

namespace busline::art {
namespace {

// Distance from the middle of the road to the fronts of the houses, which extend away from it.
constexpr float kBuildingLine = 9.5f;
constexpr float kTownLength = 135;

using Design = Building (*)(const BuildingOrder&, Rng&);

/// Sets a building down on a stone terrace, which reaches the ground however that falls away.
void Erect(HillWorks& works, Prop building, Rect plan, const Pose& pose) {
    constexpr float kTerraceDepth = 7;
    constexpr Color kTerrace = Hex(0xB8AC98);
    const Rect terrace = Grown(plan, 1.4f);
    // The building is a copy of its own, so the terrace joins it as one prop. The top lies 0.04
    // below the building's zero level, so it does not coincide with a floor there.
    AddWalls(building, terrace, {Strip::Stone, kTerrace, -kTerraceDepth, -0.04f, 4});
    AddFloor(Painted(building, kTerrace), terrace, -0.04f);
    works.props.Place(building, pose);
    // The circle reaches past the corners of the plan: 32 by 12 metres has a half diagonal of
    // 17.1, which makes a radius of 19.6.
    works.Clear(pose.TransformPoint(FromPlan(plan.Center())), Length(plan.Size()) / 2 + 2.5f);
}

void BuildHouse(HillWorks& works, Design design, const Pose& pose, float width, int storeys) {
    // Houses are 8 metres deep, a figure that BuildHomesteads repeats when it tests the ground
    // behind a plot.
    const BuildingOrder order{width, 8, storeys, PlasterOf(DistrictStyle::Bazaar, works.rng)};
    Erect(works, design(order, works.rng).prop, order.Plan(), pose);
}

void BuildTown(HillWorks& works, float from, Design first, Design second) {
    for (const float side : {-1.0f, 1.0f}) {
        // Only the start of a house is held to the town's length, so the last one may reach up to
        // 11 metres past it.
        for (float along = from; along < from + kTownLength;) {
            const float width = works.rng.Range(8, 11);
            // The pose is the middle of the front, so the house takes up along to along + width.
            const Pose plot = works.Roadside(along + width / 2, side * kBuildingLine);
            // The shore is left open, for the view.
            if (works.land.At(ToPlan(plot.position)).fromWater > 26)
                BuildHouse(works, works.rng.Chance(0.6f) ? first : second, plot, width, works.rng.Int(1, 4));
            // Moves on even when the plot was left empty, which keeps the gaps open and the loop
            // finite.
            along += width + works.rng.Range(3, 6);
        }
        // The side shifts the lanterns 8 metres back or forth, so the two rows are staggered by
        // 16.
        for (float along = from + 10; along < from + kTownLength; along += 34)
            works.props.Place(Lantern(), works.Roadside(along + side * 8, side * 6.2f));
    }
}

/// Bunting over the road and onlookers beside it.
void Celebrate(HillWorks& works, float line) {
    constexpr float kPoleHeight = 10;
    // None at the line itself, where the arch stands.
    for (const float offset : {-36.0f, -18.0f, 18.0f, 36.0f}) {
        const Vec3 left = works.Roadside(line + offset, -6.4f).position;
        const Vec3 right = works.Roadside(line + offset, 6.4f).position;
        // Both poles and the bunting go in with the left pole.
        Prop& prop = works.props.Around(left);
        for (const Vec3 foot : {left, right})
            AddRod(Painted(prop, kWhitewash), foot - kUp, foot + kUp * kPoleHeight, 0.08f);
        AddBunting(prop, left + kUp * kPoleHeight, right + kUp * kPoleHeight);
    }
    for (int i = 0; i < 12; ++i) {
        // Spreads the people from 22 metres before the line to about 6.6 past it, on alternate
        // sides.
        const Pose place = works.Roadside(line + 2.6f * i - 22, (i % 2 == 0 ? -1 : 1) * works.rng.Range(6.4f, 7.4f));
        // They stand on the land, not at road height, and the half turn makes them face the road.
        works.art.people.push_back(
            {{works.land.On(ToPlan(place.position)), place.rotation * Yaw(180)}, StandingPerson(i)});
    }
}

/// Lofts of many windows, where the leaf withers, under a green sheet roof.
void BuildFactory(HillWorks& works, size_t index) {
    // The front is at zero and the rest lies behind it, so the pose is the middle of the front.
    constexpr Rect kPlan{{-16, 0}, {16, 12}};
    constexpr float kStorey = 3.1f;
    constexpr int kStoreys = 4;
    Prop factory;
    for (int i = 0; i < kStoreys; ++i)
        AddWalls(factory, kPlan, {i == 0 ? Strip::Arches : Strip::Windows, kWhitewash, i * kStorey, (i + 1) * kStorey});
    AddRoof(factory, kPlan, kStoreys * kStorey, {Strip::Sheet, Hex(0x2C9460), 3.4f, 0.8f, kWhitewash});
    // Boards are numbered in the order of the layout's factories.
    AddBoard(factory, {{0, 2 * kStorey, -0.15f}}, 11, works.Board(kFirstFactoryBoard + index));
    Painted(factory, Hex(0xB85C3C)).Tube({17.2f, -2, 6}, {17.2f, 21, 6}, 1, 0.6f, 6);
    // The layout gives only a rough place. The nearest point of the road fixes the distance along
    // it, the sign of the dot product picks the side, and the front then stands 14 metres from the
    // middle.
    const Vec3 rough = FromPlan(works.layout.factories[index].at);
    const float along = works.road.center.Nearest(rough);
    const Pose onRoad = works.road.center.PoseAt(along);
    Pose plot = works.Roadside(along, 14 * Sign(Dot(rough - onRoad.position, onRoad.Right())));
    // Lifts the plot until it is 0.3 above the land at both ends and the middle of the front. It
    // is never lowered, as the terrace fills in below.
    for (const float x : {kPlan.min.x, 0.0f, kPlan.max.x})
        plot.position.y =
            std::max(plot.position.y, works.land.At(ToPlan(plot.TransformPoint(kRight * x))).height + 0.3f);
    Erect(works, std::move(factory), kPlan, plot);
}

void BuildHomesteads(HillWorks& works) {
    for (float along = kTownLength + 50; along < works.road.center.Length() - kTownLength;
         along += works.rng.Range(60, 130)) {
        const float side = works.rng.Chance(0.5f) ? 1 : -1;
        const Pose plot = works.Roadside(along, side * kBuildingLine);
        const Vec3 back = plot.TransformPoint(kForward * 8.0f);
        const HillLand::Sample behind = works.land.At(ToPlan(back));
        // Rejects a plot whose back is dug more than 1.5 into the hill, is near water or a road,
        // or is already taken. The loop then goes on to the next distance without a second try.
        if (behind.height > back.y + 1.5f || behind.fromWater < 28 || behind.fromRoad < 15 ||
            works.IsCleared(ToPlan(back)))
            continue;
        BuildHouse(works, Cottage, plot, works.rng.Range(7, 10), 1);
        works.props.Place(Lantern(), works.Roadside(along + 7, side * 6.2f));
        if (works.rng.Chance(0.5f))
            works.props.Place(FruitStall(works.rng), works.Roadside(along - 8, side * 6.6f) * Pose{-kUp * 0.2f});
    }
}

}  // namespace

void BuildSettlements(HillWorks& works) {
    const Path& road = works.road.center;
    BuildTown(works, 0, Shophouse, ArcadeHouse);
    // This town ends 8 metres before the road does.
    BuildTown(works, road.Length() - kTownLength - 8, Villa, ArcadeHouse);
    // The half turn makes this house extend backwards from the start, so that its front closes the
    // road.
    BuildHouse(works, ArcadeHouse, road.PoseAt(0) * Pose{-kForward, Yaw(180)}, 17, 2);
    BuildHouse(works, ArcadeHouse, road.PoseAt(road.Length()) * Pose{kForward}, 17, 3);
    Celebrate(works, HillRoad::kStartLine);
    Celebrate(works, works.road.FinishLine());
    for (size_t i = 0; i < works.layout.factories.size(); ++i) BuildFactory(works, i);
    // Cleared before the homesteads, so that no cottage takes a turbine's place.
    for (const Vec2 turbine : works.layout.turbines) works.Clear(FromPlan(turbine), 7);
    BuildHomesteads(works);
}

}  // namespace busline::art
