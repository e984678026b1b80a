/*
 * Lines the roads with buildings, then puts simpler ones on the land left behind them. A building
 * line is laid beside each lane and cut into plots, and each plot becomes a terraced house, a
 * detached one or a filled gap, by the district's custom and by what land is still free. A plot's
 * pose sits at the middle of its front edge, with +z leading away from the street. The land
 * claims, shop number and random generator in TownWorks carry over from step to step, so
 * reordering the calls changes the town.
 */
#include "art/city/buildings/buildings.h"
#include "art/city/masonry.h"
#include "art/city/plan/terrain.h"
#include "art/city/streets/street_props.h"
#include "art/city/town_works.h"

namespace busline::art {
namespace {

// From a lane's path across the rest of its half of the road and the whole pavement, to where the
// fronts begin.
constexpr float kToBuildingLine = kRoadHalfWidth - kLaneOffset + kPavementWidth;

// A terraced plot is halved only from twice this width up, so no half gets narrower than this.
constexpr float kNarrowestFront = 4.5f;

/// How a district builds.
struct Custom {
    bool isTerraced;  ///< Wall to wall on the pavement, or each in its own yard.
    // Least and greatest width; the last plot on a stretch may fall outside them.
    Vec2 plotWidths;
    IVec2 storeys;
    // Chance that a plot goes to FillGap without a building being tried.
    float emptyShare;
};

Custom CustomOf(DistrictStyle style) {
    switch (style) {
        case DistrictStyle::Downtown: return {true, {7, 14}, {2, 5}, 0};
        case DistrictStyle::Bazaar: return {true, {5.5f, 11.5f}, {1, 3}, 0};
        case DistrictStyle::OldTown: return {true, {9, 16}, {2, 3}, 0.12f};
        case DistrictStyle::Suburb: return {false, {16, 21}, {1, 2}, 0.08f};
        case DistrictStyle::Works: return {false, {24, 32}, {1, 1}, 0.1f};
        case DistrictStyle::Seaside: return {false, {14, 19}, {1, 3}, 0.08f};
        case DistrictStyle::Village: break;
    }
    return {false, {15, 22}, {1, 1}, 0.22f};
}

/// The soft shade that a front throws into the street when the sun is behind it.
void AddCastShade(Building& building, const Plot& footprint) {
    constexpr Color kShade = Hex(0x101C38, 0.36f);
    // Turned into the building's own frame, where the street lies towards -z. A building 10 high
    // throws 8 units of shade; if less than half a unit of that points to the street, none is
    // drawn.
    const Vec3 away = Inverse(footprint.pose.rotation) * Yaw(kTownSunHeading) * -kForward * (building.height * 0.8f);
    if (away.z > -0.5f) return;
    MeshBuilder& mesh = building.prop.Mesh(Finish::Shadow);
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    // Three rows of two vertices: full strength at the front, 0.85 of it at 85% of the reach,
    // nothing at the tip. The shade so stays dark for most of its length and fades at the end.
    for (const auto [reach, strength] : {std::pair{0.0f, 1.0f}, {0.85f, 0.85f}, {1.0f, 0.0f}}) {
        for (const float side : {-0.5f, 0.5f}) {
            mesh.AddVertex(kRight * (side * footprint.width) + away * reach, kUp, Vec2{0.5f},
                           kShade.WithAlpha(kShade.a * strength));
        }
    }
    // Six vertices in a zigzag make four triangles. They count from `first`, as the mesh may
    // already hold others.
    for (uint32_t i = first; i < first + 4; ++i) mesh.AddTriangle(i, i + 1, i + 2);
}

void Erect(TownWorks& works, Building building, const Plot& footprint) {
    AddCastShade(building, footprint);
    works.scenery.Place(building.prop, footprint.pose);
}

// Advances the shared shop number and draws from the shared generator, so call it once for a
// building, when its land is known to be free.
BuildingOrder OrderFor(TownWorks& works, const Plot& footprint, DistrictStyle style) {
    // Stepping past the shops of the last building keeps neighbours from sharing a name.
    works.shopNumber += works.rng.Int(3, 7);
    const IVec2 storeys = CustomOf(style).storeys;
    // Braced values are worked out from left to right, so the storeys are drawn before the
    // plaster.
    return {footprint.width,
            footprint.depth,
            works.rng.Int(storeys.x, storeys.y + 1),
            PlasterOf(style, works.rng),
            works.IsNearStop(footprint.pose.position, footprint.width / 2 + 8),
            works.shopNumber};
}

/// What is left between buildings: a tree, and now and then a three-wheeler, a stall or a hoarding.
void FillGap(TownWorks& works, const Plot& plot) {
    // Only this 4 by 4 patch, set 1.2 behind the front, is tested and claimed; the rest of the
    // plot stays open to later claims.
    const Plot patch{plot.pose * Pose{{0, 0, 1.2f}}, 4, 4};
    if (works.land.Strongest(patch) >= Use::Reserved) return;
    // One draw settles the choice: 0.05 parks a three-wheeler, 0.15 sets up a stall, 0.25 a
    // hoarding. On plots 12 wide or less the hoarding's band falls through to the palms, which
    // then take 0.22 to 0.6.
    const float draw = works.rng.Value();
    if (draw < 0.1f) {
        const Pose beside = patch.pose * Pose{{0, -0.2f, 1.8f}, Yaw(works.rng.Range(140, 220))};
        works.Park(TrafficKind::ThreeWheeler, beside);
    } else if (draw < 0.22f) {
        works.scenery.Place(FruitStall(works.rng), patch.pose * Pose{{0, -0.2f, 0.6f}});
    } else if (draw < 0.28f && plot.width > 12) {
        works.scenery.Place(Billboard(works.rng, 4.5f),
                            patch.pose * Pose{{0, 0, 4}, Yaw(works.rng.Chance(0.5f) ? 50 : -50)});
    } else if (draw < 0.6f) {
        works.Plant(works.nursery.palms, patch.Center());
    } else {
        works.Plant(draw < 0.72f ? works.nursery.bloomingTrees : works.nursery.trees, patch.Center());
    }
    works.land.Claim(patch, Use::Yard);
}

/// Fills the sliver between a straight front and a pavement that curves away from it.
void AddApron(TownWorks& works, const Plot& plot) {
    constexpr float kReach = 2.3f;
    // Corners follow the land at half the kerb's height, lower than the plots, which BuildAlong
    // sets a full kerb up.
    const auto at = [&](float side, float z) {
        const Vec3 corner = plot.pose.TransformPoint({side * plot.width / 2, 0, z});
        return works.layout.OnLand(ToPlan(corner)) + kUp * (kKerbHeight / 2);
    };
    MeshBuilder& mesh = Painted(works.scenery.Around(plot.pose.position), kConcrete.Shaded(0.85f), Detail::Near);
    mesh.Quad(at(-1, -kReach), at(-1, 0), at(1, 0), at(1, -kReach));
}

/// Terraced neighbours may overlap behind their fronts, so none claims its land until all stand.
void BuildTerraced(TownWorks& works, Plot plot, DistrictStyle style, std::vector<Plot>& standing) {
    plot.depth = works.rng.Range(9, 12);
    // Tested 1.2 in from the edges, so that neighbours may touch. A taken plot is tried again as
    // two halves, each with a depth of its own: 18 wide gives two of 9, then four of 4.5, and
    // those that still fail go to FillGap.
    if (works.land.Strongest(plot.Grown(-1.2f)) >= Use::Yard) {
        if (plot.width < 2 * kNarrowestFront) return FillGap(works, plot);
        for (const float side : {-1.0f, 1.0f}) {
            BuildTerraced(works, {plot.pose * Pose{kRight * (side * plot.width / 4)}, plot.width / 2}, style, standing);
        }
        return;
    }
    const BuildingOrder order = OrderFor(works, plot, style);
    // Outside the old town, fronts above three storeys never get an arcade.
    const bool hasArcade =
        style == DistrictStyle::OldTown ? works.rng.Chance(0.85f) : order.storeys <= 3 && works.rng.Chance(0.08f);
    Building building = (hasArcade ? ArcadeHouse : Shophouse)(order, works.rng);
    AddApron(works, plot);
    // Overlapping roofs of one height would flicker.
    plot.pose.position.y += works.rng.Range(0, 0.03f);
    Erect(works, std::move(building), plot);
    standing.push_back(plot);
}

void AddGardenWall(TownWorks& works, const Plot& plot, Color color, float setback) {
    constexpr float kHalfGate = 1.5f;
    const auto at = [&](float x, float z) { return works.layout.OnLand(ToPlan(plot.pose.TransformPoint({x, 0, z}))); };
    Prop& around = works.scenery.Around(plot.pose.position);
    const Strip strip = works.rng.Chance(0.5f) ? Strip::Railing : Strip::Plaster;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 post = at(side * kHalfGate, 0.7f);
        AddLowWall(around, post, at(side * plot.width / 2, 0.7f), 1.2f, strip, color);
        AddBlock(Trim(around, kWhitewash), Square(ToPlan(post), 0.6f), post.y - 0.2f, post.y + 1.65f);
    }
    Painted(around, Hex(0xC8B498), Detail::Near)
        .Quad(at(-1.2f, 0.4f), at(-1.2f, setback), at(1.2f, setback), at(1.2f, 0.4f));
}

// The house must be at least 3.6 wide, or the range for the bushes would turn round; BuildDetached
// gives it 8 or more.
void PlantGarden(TownWorks& works, const Plot& plot, float houseWidth, float setback) {
    const Nursery& nursery = works.nursery;
    for (const float side : {-1.0f, 1.0f}) {
        // Halfway between the house's side and the plot's edge: a house of 10 on a plot of 16 has
        // them at 5 and 8, so the tree stands at 6.5.
        const float beside = side * (houseWidth + plot.width) / 4;
        const auto& tall = works.rng.Chance(0.65f) ? nursery.palms : nursery.bananas;
        works.Plant(tall, plot.pose.TransformPoint({beside, 0, works.rng.Range(2.2f, setback + 2)}));
        works.Plant(nursery.bushes, plot.pose.TransformPoint({side * works.rng.Range(2.8f, houseWidth / 2 + 1), 0, 2}));
    }
}

void BuildDetached(TownWorks& works, Plot plot, DistrictStyle style) {
    Rng& rng = works.rng;
    const bool isWorks = style == DistrictStyle::Works;
    const bool isShop = !isWorks && rng.Chance(style == DistrictStyle::Seaside ? 0.45f : 0.16f);
    const float setback = isShop ? 0.3f : rng.Range(4.5f, 6.5f);
    const float width = isWorks ? plot.width - 6 : std::min(plot.width - 5, rng.Range(8, 12.5f));
    const Plot footprint{plot.pose * Pose{{0, 0, setback}}, width, isWorks ? rng.Range(14, 22) : rng.Range(6.5f, 9)};
    // From the pavement to the back wall, so the claim below takes in the front garden too.
    plot.depth = setback + footprint.depth;
    if (works.land.Strongest(plot.Grown(-1.8f)) >= Use::Yard || IsField(works.layout, ToPlan(footprint.Center()))) {
        return FillGap(works, plot);
    }

    const BuildingOrder order = OrderFor(works, footprint, style);
    // A village shop may draw this as well; the choice below asks for a shop first, so the shop
    // wins.
    const bool isCottage = style == DistrictStyle::Village && rng.Chance(0.7f);
    Erect(works, (isWorks ? Warehouse : isShop ? Shophouse : isCottage ? Cottage : Villa)(order, rng), footprint);
    // Claimed at once, so that the plots after this one see it as taken.
    works.land.Claim(plot, Use::Yard);
    works.Occupy(footprint);
    if (isWorks) {
        const Pose yard = plot.pose * Pose{{-width / 4 - 1, -0.2f, setback / 2}, Yaw(90)};
        if (rng.Chance(0.6f)) works.Park(TrafficKind::Lorry, yard);
        return;
    }
    // Cottages get a garden but no wall.
    if (!isShop && !isCottage) AddGardenWall(works, plot, rng.Chance(0.5f) ? kWhitewash : order.plaster, setback);
    if (isShop) {
        works.Plant(works.nursery.palms, plot.pose.TransformPoint({plot.width / 2 - 1, 0, 2}));
    } else {
        PlantGarden(works, plot, width, setback);
    }
}

/// Divides a stretch of the building line, whose land lies on its left, into plots without a remainder.
void BuildAlong(TownWorks& works, const Path& line, std::vector<Plot>& terraces) {
    // A remainder under one unit is ignored, so rounding in `along` can't start another plot.
    for (float along = 0; along < line.Length() - 1;) {
        const DistrictStyle style = works.layout.StyleAt(ToPlan(line.PointAt(along)));
        const Custom custom = CustomOf(style);
        const float left = line.Length() - along;
        float width = works.rng.Range(custom.plotWidths.x, custom.plotWidths.y);
        // If the rest would be too narrow for a plot, this one takes it all: with 18 left in
        // Downtown, a draw of 12 would leave 6, under the least width of 7, so the plot is 18
        // wide. A line shorter than 16 becomes a single plot.
        if (left - width < custom.plotWidths.x || line.Length() < 16) width = left;

        const Vec3 from = line.PointAt(along);
        const Vec3 to = line.PointAt(along += width);
        const Vec3 middle = works.layout.OnLand(ToPlan(from + to) / 2.0f) + kUp * kKerbHeight;
        Plot plot{{middle, Yaw(Heading(to - from) - 90)}, Distance(from, to)};
        // On the outside of a bend, a straight front would cut across the pavement.
        const float bulge = Dot(line.PointAt(along - width / 2) - middle, plot.pose.Forward());
        // `along` is already at the plot's end, so half a width back is the middle of the curve.
        // If that lies deeper in the land than the straight line between the ends, the front moves
        // back to it; otherwise it stays.
        plot.pose.position += plot.pose.Forward() * std::max(0.0f, bulge);
        if (works.rng.Chance(custom.emptyShare) || (!custom.isTerraced && plot.width < 13)) {
            FillGap(works, plot);
        } else if (custom.isTerraced) {
            BuildTerraced(works, plot, style, terraces);
        } else {
            BuildDetached(works, plot, style);
        }
    }
}

// Tries one place in each cell of 21 by 21, moved by up to 3. Terraced districts build on 7 in 10
// of them and suburbs on 1 in 5, where the land is dry and unclaimed.
void FillBlocks(TownWorks& works) {
    constexpr float kSpacing = 21;
    const Rect& bounds = works.layout.bounds;
    for (float z = bounds.min.y; z < bounds.max.y; z += kSpacing) {
        for (float x = bounds.min.x; x < bounds.max.x; x += kSpacing) {
            const Vec2 place = Vec2{x, z} + works.rng.InsideUnitCircle() * 3.0f;
            const DistrictStyle style = works.layout.StyleAt(place);
            if (!works.rng.Chance(CustomOf(style).isTerraced ? 0.7f : style == DistrictStyle::Suburb ? 0.2f : 0))
                continue;
            const Plot footprint{{works.layout.OnLand(place)}, works.rng.Range(9, 15), works.rng.Range(8, 13)};
            if (works.land.Strongest(footprint.Grown(1.5f)) >= Use::Yard) continue;
            if (DistanceFromWater(works.layout, place) < 0) continue;
            BuildingOrder order = OrderFor(works, footprint, style);
            // A draw of 4 storeys becomes 3 here, and a draw of 1 stays 1.
            order.storeys = std::max(1, order.storeys - 1);
            works.scenery.Place(BackBuilding(order, works.rng).prop, footprint.pose);
            works.Occupy(footprint);
        }
    }
}

}  // namespace

void LineStreetsWithBuildings(TownWorks& works) {
    const RoadNetwork& network = works.network;
    // All lines are laid before any is built on, because a turn may lead to a lane later in the
    // list.
    std::vector<Path> lines;
    for (const RoadNetwork::Lane& lane : network.lanes) lines.push_back(lane.path.Beside(kToBuildingLine));

    std::vector<Plot> terraces;
    for (size_t lane = 0; lane < lines.size(); ++lane) {
        // Each lane needs at least one turn, as `front()` is undefined on an empty list.
        const Path& next = lines[network.turns[network.lanes[lane].turns.front()].toLane];
        BuildAlong(works, lines[lane], terraces);
        BuildAlong(works, Path::Joining(lines[lane].PoseAt(lines[lane].Length()), next.PoseAt(0)), terraces);
    }
    // Has to come before FillBlocks, which would otherwise take the land of the terraces for free.
    for (const Plot& footprint : terraces) works.Occupy(footprint);
    FillBlocks(works);
}

}  // namespace busline::art
