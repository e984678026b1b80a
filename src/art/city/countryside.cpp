/*
 * Lays the ground, plants what is left open and shuts the edge of the map. What goes where is read
 * from the layout (water, sea, fields, district style) and from the claims on the land, so
 * whatever takes land has to claim it first. The ground is a grid of squares coloured corner by
 * corner, while most plants come from jittered grids of places that each planter accepts or turns
 * down. The edge is a stone wall with an unseen fence along it.
 */
#include "art/city/masonry.h"
#include "art/city/town_works.h"
#include "art/nature/nature_materials.h"

namespace busline::art {
namespace {

constexpr Color kGrass = Hex(0x78B440);
constexpr Color kDryGrass = Hex(0xB0BC58);
constexpr Color kEarth = Hex(0xC89C70);
constexpr Color kForestFloor = Hex(0x3C7438);
constexpr Color kSand = Hex(0xFFEABC);

// Blends in rising priority: grass, worn earth, forest floor, bank, then sand, so by the sea the
// beach covers all the rest. Weights such as a distance over 12 run past 1, so this needs a Lerp
// that stops at its ends.
Color GroundColor(const TownWorks& works, Vec2 place) {
    const MapLayout& layout = works.layout;
    const bool isLawn = works.land.At(place) == Use::Reserved;
    const DistrictStyle style = layout.StyleAt(place);
    const bool isTrodden =
        style == DistrictStyle::Downtown || style == DistrictStyle::Bazaar || style == DistrictStyle::Works;
    const float wear = PerlinNoise(place.x / 19, place.y / 19);
    Color color = Lerp(kGrass, kDryGrass, PerlinNoise(place.x / 45 + 9, place.y / 45) * 2 - 0.6f);
    // Trodden ground begins to show earth at a wear of 0.25 and is bare at 0.5; elsewhere that
    // takes 0.62 and 0.87. Reserved land doesn't wear.
    if (!isLawn) color = Lerp(color, kEarth, (wear - (isTrodden ? 0.25f : 0.62f)) * 4);
    color = Lerp(color, kForestFloor, DistanceOutside(layout, place) / 12);
    color = Lerp(kEarth, color, DistanceFromWater(layout, place) / 6);
    const float fromSea = DistanceFromSea(layout, place);
    // Pure sand up to the beach's width, then a fade over 8 units. The sand itself is darkest at
    // the sea and reaches full brightness 8 units inland.
    return Lerp(kSand.Shaded(Lerp(0.8f, 1, fromSea / 8)), color, (fromSea - kBeachWidth) / 8);
}

void AddGroundSquare(TownWorks& works, Vec2 corner) {
    const MapLayout& layout = works.layout;
    const Vec2 middle = corner + kGroundStep / 2;
    // A plot's pose lies at the middle of its front edge, hence `middle.x` with `corner.y`.
    const Plot square{{FromPlan({middle.x, corner.y})}, kGroundStep, kGroundStep};
    // A square is left out only if every sample, with a margin of 0.6 around it, is built over, so
    // the ground still runs on under the edges of what stands there.
    if (works.land.Weakest(square.Grown(0.6f)) >= Use::Built || DistanceFromWater(layout, middle) < -kGroundStep)
        return;

    const bool isField = IsField(layout, middle) && works.land.Strongest(square) < Use::Reserved;
    const Vec2 field = glm::floor(middle / kFieldTile);
    // Seeded by the field's tile, so that all squares of a field share one ripeness and the town's
    // own generator isn't advanced. Tile (2, 3) gives the seed 265.
    const Color ripeness =
        Lerp(Color{0.8f, 0.95f, 0.8f}, Color{1, 0.98f, 0.72f}, Rng(FloorToInt(field.x * 131 + field.y)).Value());
    MeshBuilder& mesh = works.scenery.Around(FromPlan(middle)).Mesh(isField ? Finish::Field : Finish::Ground);
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    for (const Vec2 step : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 place = corner + step * kGroundStep;
        const Vec3 point = OnGround(layout, place);
        // The slopes towards +z and +x, crossed in this order, give a normal that points up. It
        // depends on the place alone, so squares that share a corner agree and no seam shows.
        const Vec3 normal =
            Cross(OnGround(layout, place + Vec2{0, 1}) - point, OnGround(layout, place + Vec2{1, 0}) - point);
        mesh.AddVertex(point, normal, place / (isField ? kFieldTile : kGroundTile),
                       isField ? ripeness : GroundColor(works, place));
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

/// Calls `visit` for scattered places about `spacing` apart, all over the ground.
void Scatter(TownWorks& works, float spacing, const std::function<void(Vec2)>& visit) {
    // Shrunk by one spacing, so that places moved by up to 0.45 of it stay on the ground. For a
    // spacing of 13 that is 5.85, so no two places come closer than 1.3.
    const Rect area = Grown(GroundArea(works.layout), -spacing);
    for (float z = area.min.y; z < area.max.y; z += spacing) {
        for (float x = area.min.x; x < area.max.x; x += spacing)
            visit(Vec2{x, z} + works.rng.InsideUnitCircle() * (spacing * 0.45f));
    }
}

// A roadside verge still counts as open; it takes a yard or something stronger within `room` to
// close a place.
bool IsOpen(const TownWorks& works, Vec2 place, float room) {
    const Plot around = Plot{{FromPlan(place)}}.Grown(room);
    return works.land.Strongest(around) < Use::Yard && DistanceFromWater(works.layout, place) > 8 &&
           !IsField(works.layout, place);
}

void PlantTree(TownWorks& works, Vec2 place) {
    const Nursery& nursery = works.nursery;
    const bool isRoadside = works.land.At(place) == Use::Roadside;
    const bool isWoods = DistanceOutside(works.layout, place) > 0;
    if (!works.rng.Chance(isWoods || isRoadside ? 0.85f : 0.42f) || !IsOpen(works, place, isWoods ? 6 : 2)) return;
    if (DistanceOutside(works.layout, place) > 6 && works.rng.Chance(0.75f))
        return works.Plant(nursery.thickets, FromPlan(place));

    // The noise makes broad groves and the random part frays their edges: within the bounds, a
    // noise of 0.6 needs a draw above -0.13.
    const bool isPalmGrove =
        PerlinNoise(place.x / 70, place.y / 70 + 5) + works.rng.Range(-0.3f, 0.3f) > (isWoods ? 0.3f : 0.47f);
    if (isPalmGrove || DistanceFromSea(works.layout, place) < 2 * kBeachWidth) {
        return works.Plant(nursery.palms, FromPlan(place), isWoods ? 1.4f : 1);
    }
    const bool isBlooming = works.rng.Chance(isRoadside ? 0.16f : 0.05f);
    works.Plant(isBlooming ? nursery.bloomingTrees : nursery.trees, FromPlan(place), isRoadside ? 1.05f : 1.2f);
}

/// Palms stand where the banks between rice fields meet.
void PlantFieldCorner(TownWorks& works, Vec2 place) {
    // Several places may round to one corner; once it is planted, the claim below turns the others
    // away. A radius of 1 is enough, as the middle of the corner's own square is at most 0.71 off.
    const Vec2 corner = glm::round(place / kFieldTile) * kFieldTile;
    if (IsField(works.layout, corner) && works.land.At(corner) < Use::Yard && works.rng.Chance(0.35f)) {
        works.Plant(works.nursery.palms, FromPlan(corner));
        works.Plant(works.nursery.bananas, FromPlan(corner + Vec2{2, 0}));
        works.land.Claim(corner, 1, Use::Yard);
    }
}

void PlantUndergrowth(TownWorks& works, Vec2 place) {
    const Nursery& nursery = works.nursery;
    if (works.land.At(place) != Use::Roadside || !IsOpen(works, place, 1)) return;
    if (DistanceFromSea(works.layout, place) < kBeachWidth) return;
    // Half the draws plant nothing. The others give bananas up to 0.16, bushes up to 0.47, then a
    // few boulders.
    const float draw = works.rng.Value();
    if (draw < 0.5f)
        works.Plant(draw < 0.16f ? nursery.bananas : draw < 0.47f ? nursery.bushes : nursery.boulders, FromPlan(place));
}

/// A stone wall to see, and a high fence that is only felt.
void CloseSide(TownWorks& works, Vec2 from, Vec2 to) {
    constexpr float kFenceHeight = 40;
    constexpr float kFenceThickness = 4;
    const Pose side{FromPlan(from + to) / 2.0f, Yaw(Heading(FromPlan(to - from)))};
    // The fence lies to the left of the way from `from` to `to`, so its inner face stands on the
    // bound. The added length carries it 2 past each end, where it overlaps the next side's fence
    // and closes the corner.
    works.scenery.Around(side.position)
        .solids.push_back({side * Pose{-kRight * (kFenceThickness / 2)},
                           {kFenceThickness, kFenceHeight, Distance(from, to) + kFenceThickness}});

    // Pieces of at most 16 let the wall follow the ground: a side of 100 gets 7 of about 14.3.
    const int lengths = CeilToInt(Distance(from, to) / 16);
    for (int i = 0; i < lengths; ++i) {
        const auto at = [&](int step) {
            return OnGround(works.layout, Lerp(from, to, static_cast<float>(step) / lengths));
        };
        // No wall is drawn where a piece's middle is in the sea, but the fence still runs there.
        if (DistanceFromSea(works.layout, ToPlan(at(i) + at(i + 1)) / 2.0f) < 0) continue;
        Prop wall;
        AddLowWall(wall, at(i), at(i + 1), 1.9f, Strip::Stone, Hex(0xC0B098));
        // The fence already stands here as the solid.
        wall.solids.clear();
        works.scenery.Around(at(i)).Add(wall, {});
    }
}

}  // namespace

void CloseTownEdge(TownWorks& works) {
    const auto [min, max] = works.layout.bounds;
    // Clockwise as seen from above, which CloseSide needs to put the fence on the outside.
    const Vec2 clockwise[]{min, {min.x, max.y}, max, {max.x, min.y}, min};
    for (size_t i = 1; i < std::size(clockwise); ++i) CloseSide(works, clockwise[i - 1], clockwise[i]);
}

void PlantOpenLand(TownWorks& works) {
    Scatter(works, 13, [&](Vec2 place) { PlantTree(works, place); });
    Scatter(works, 24, [&](Vec2 place) { PlantFieldCorner(works, place); });
    Scatter(works, 7, [&](Vec2 place) { PlantUndergrowth(works, place); });
    for (const Path& kerb : works.network.kerbs) {
        for (const Pose& pose : kerb.Every(2.5f)) {
            // Tufts stand 0.8 to 3 beyond the pavement, and may grow in yards, where the scattered
            // plants don't.
            const Vec3 verge =
                pose.TransformPoint({-kPavementWidth - works.rng.Range(0.8f, 3), 0, works.rng.Range(-1, 1)});
            const bool isGrassy =
                works.land.At(ToPlan(verge)) <= Use::Yard && DistanceFromSea(works.layout, ToPlan(verge)) > kBeachWidth;
            if (isGrassy && works.rng.Chance(0.6f)) works.Plant(works.nursery.tufts, verge);
        }
    }
}

// Land claimed after this call would keep the ground that was laid on it, so it belongs after the
// building.
void LayGround(TownWorks& works) {
    const Rect area = GroundArea(works.layout);
    for (float z = area.min.y; z < area.max.y; z += kGroundStep) {
        for (float x = area.min.x; x < area.max.x; x += kGroundStep) AddGroundSquare(works, {x, z});
    }
}

}  // namespace busline::art
