/*
 * Covers the hills: LaySlopes turns the grid of the land into coloured triangles and rows of tea,
 * and PlantHills scatters trees, verge plants, boulders and tea pickers over them. Both read
 * heights and distances from works.land, and tea and forest from works.TeaAt and works.ForestAt,
 * so ground and plants agree. Planting skips cleared ground, so all calls of Clear must come
 * before PlantHills. Laying draws nothing from works.rng, but planting does, and there the order
 * of the draws shapes the result.
 */
#include <array>

#include "art/hills/hill_works.h"
#include "art/nature/nature_materials.h"
#include "art/nature/plants.h"
#include "art/people/people.h"

namespace busline::art {
namespace {

// Metres along a row for one repeat of the painted tea.
constexpr float kTeaTile = 11;
/// Rows of tea are modelled this far from the road; beyond, they are only painted.
constexpr float kHedgeReach = 48;
/// Bare rock shows on steeper ground, this far from the road.
constexpr float kSteepestGrass = 1;
constexpr float kRockReach = 90;

using Corners = std::array<Vec3, 4>;

/// Sunken ground is darker, and ridges are lighter.
float BakedShade(const HillLand& land, Vec2 place) {
    // Compares the height with the mean of four points 22 metres away. A place 4 metres below that
    // mean gets 0.77, and one 2 metres above it would get 1.04 and is held at 1.
    constexpr float kReach = 22;
    float around = 0;
    for (const Vec2 step : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        around += land.At(place + step * kReach).height / 4;
    return Clamp(0.95f + (land.At(place).height - around) * 0.045f, 0.7f, 1);
}

// Colours are laid over one another, so a later one hides those before it: grass, forest, tea,
// rock and last the shore. Many weights fall outside 0 to 1, so this relies on Lerp to limit them.
Color GroundColor(const HillWorks& works, Vec2 place) {
    const float slope = Length(works.land.SlopeAt(place));
    const float patch = PerlinNoise(place.x / 31 + 9, place.y / 31);
    Color color = Lerp(Hex(0x6CB03C), Hex(0xA4C050), patch * 2 - 0.6f);
    color = Lerp(color, Lerp(Hex(0x2E6C38), Hex(0x4C8C3C), patch), works.ForestAt(place));
    // The half added lets the green begin outside the garden, at -0.5, and be full at 0.5.
    color = Lerp(color, Hex(0x4C942C), works.TeaAt(place) + 0.5f);
    const HillLand::Sample here = works.land.At(place);
    const Color rock = Hex(0x948C84).Shaded(0.6f + 0.7f * PerlinNoise(place.x / 7, here.height / 4));
    // Rock begins at a slope of 1 and covers the ground entirely at 1.25.
    if (here.fromRoad < kRockReach) color = Lerp(color, rock, (slope - kSteepestGrass) * 4);
    // Sand at the water's edge, gone 4 metres away from it.
    return Lerp(Hex(0xA89C80), color, here.fromWater / 4);
}

// Triangles share no vertices, since neighbours may differ in finish and texture direction. Their
// normals come from the slope of the land at each corner, so the light still runs smoothly across
// the edges.
void AddGroundTriangle(HillWorks& works, const std::array<Vec3, 3>& corners) {
    const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    // One corner outside the garden is enough to make the whole triangle plain ground.
    const bool isTea = std::ranges::all_of(corners, [&](Vec3 corner) { return works.TeaAt(ToPlan(corner)) > 0.4f; });
    // Taken once, at the middle, so that all three corners measure u along the same axis.
    const Vec2 uphill = glm::abs(works.land.SlopeAt(ToPlan(middle)));
    MeshBuilder& mesh = works.ground.Around(middle).Mesh(isTea ? Finish::Field : Finish::Ground);
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    for (const Vec3 corner : corners) {
        const Vec2 place = ToPlan(corner);
        const Vec3 normal = Normalized(FromPlan(-works.land.SlopeAt(place), 1));
        // Rows run across the slope, so u follows the axis that climbs less. v advances by one for
        // each kTeaRowRise of height, the same step at which AddTeaRows plants its hedges, so
        // painted and modelled rows line up.
        const Vec2 alongRows{(uphill.x > uphill.y ? place.y : place.x) / kTeaTile, corner.y / kTeaRowRise};
        // White leaves the tea texture its own colour, apart from the baked shade.
        const Color color = isTea ? kWhite : GroundColor(works, place);
        mesh.AddVertex(corner, normal, isTea ? alongRows : place / kGroundTile,
                       color.Shaded(BakedShade(works.land, place)));
    }
    mesh.AddTriangle(first, first + 1, first + 2);
}

/// A cut through a row of bushes, from its lower side up. It sinks into the ground where the garden ends.
MeshBuilder::Ring HedgeSection(const HillWorks& works, Vec3 point) {
    const Vec2 slope = works.land.SlopeAt(ToPlan(point));
    const Vec3 uphill = FromPlan(Normalized(slope));
    const float lump = PerlinNoise(point.x * 0.45f, point.z * 0.45f);
    // Full growth is reached at a tea value of two thirds. At zero the section has no width and
    // all its points lie below the ground.
    const float growth = Clamp01(works.TeaAt(ToPlan(point)) * 1.5f);
    // Rows are kTeaRowRise / slope apart on plan, so a half width of 0.42 of that leaves a path
    // between them on steep ground. On gentle ground the limit is 1.15, and the floor of 0.1
    // avoids a division by zero.
    const float half = std::min(1.15f, 0.42f * kTeaRowRise / std::max(Length(slope), 0.1f)) * growth;
    const float height = (0.75f + 0.5f * lump) * growth - 0.15f;
    // The lower edge drops by the fall of the slope over half the width and 0.2 more, which buries
    // it.
    return {point - uphill * half - kUp * (half * Length(slope) + 0.2f),
            point - uphill * (half * 0.6f) + kUp * height * 0.85f, point + uphill * (half * 0.6f) + kUp * height,
            point + uphill * half - kUp * 0.1f};
}

void AddHedge(HillWorks& works, Vec3 from, Vec3 to) {
    // One end inside the garden is enough, because the section at the other end sinks into the
    // ground.
    if (works.TeaAt(ToPlan(from)) <= 0 && works.TeaAt(ToPlan(to)) <= 0) return;
    constexpr std::array kColors{Hex(0x2C6820), Hex(0x74C030), Hex(0x8CD43C), Hex(0x347424)};
    const Vec3 uphill = FromPlan(Normalized(works.land.SlopeAt(ToPlan(from))));
    // Fixes which way the row runs relative to the slope, so that the triangles below face
    // outwards whatever order the ends came in.
    if (Cross(uphill, to - from).y < 0) std::swap(from, to);

    MeshBuilder& mesh = works.props.Around(from).Mesh(Finish::Plants, Detail::Near);
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    for (const Vec3 end : {from, to}) {
        const MeshBuilder::Ring section = HedgeSection(works, end);
        for (size_t i = 0; i < section.size(); ++i) {
            const float across = static_cast<float>(i) / 3;
            const Vec2 uv{end == from ? 0 : Distance(from, to) / 5,
                          Lerp(kFoliagePatch.min.y, kFoliagePatch.max.y, across)};
            // The normal leans from downhill to uphill across the section, which makes a few flat
            // faces look round.
            mesh.AddVertex(section[i], Normalized(kUp + uphill * (across - 0.5f)), uv, kColors[i]);
        }
    }
    // Three strips join the four points of either end. The underside stays open, being in the
    // ground.
    for (uint32_t i = first; i < first + 3; ++i) {
        mesh.AddTriangle(i, i + 1, i + 5);
        mesh.AddTriangle(i, i + 5, i + 4);
    }
}

/// Plants a row wherever one of the contours crosses the square.
void AddTeaRows(HillWorks& works, const Corners& corners) {
    float lowest = corners[0].y, highest = corners[0].y;
    for (const Vec3& corner : corners) {
        lowest = std::min(lowest, corner.y);
        highest = std::max(highest, corner.y);
    }
    // Levels are multiples of the rise, the same for all squares, so rows meet at shared edges.
    // Corners between 2.3 and 4.1 rises high give rows 3 and 4, and a level square gives none.
    for (int row = CeilToInt(lowest / kTeaRowRise); row * kTeaRowRise < highest; ++row) {
        const float level = row * kTeaRowRise;
        std::vector<Vec3> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 a = corners[i];
            const Vec3 b = corners[(i + 1) % corners.size()];
            // A corner exactly on the level counts as above it. Going round the square, the
            // changes come in pairs, so there are 0, 2 or 4 crossings, and a.y and b.y differ
            // whenever they are interpolated.
            if ((a.y < level) != (b.y < level)) crossings.push_back(Lerp(a, b, InverseLerp(a.y, b.y, level)));
        }
        // Four crossings, as on a saddle, make two separate rows.
        for (size_t i = 1; i < crossings.size(); i += 2) AddHedge(works, crossings[i - 1], crossings[i]);
    }
}

// Four cypresses and three gum trees, grown once and reused for the whole map.
struct HillTrees {
    explicit HillTrees(Rng& rng) {
        for (const uint32_t green : {0x2C7440, 0x38844C, 0x246C44, 0x488C3C})
            cypresses.push_back(Cypress(rng, Hex(green)));
        for (const uint32_t green : {0x5C9C54, 0x74AC50, 0x4C9058}) gums.push_back(GumTree(rng, Hex(green)));
    }

    std::vector<Prop> cypresses;
    std::vector<Prop> gums;
};

// The same limits as for the rock in GroundColor, so boulders lie where bare rock begins to show.
bool IsCliff(const HillLand& land, Vec2 place) {
    return land.At(place).fromRoad < kRockReach && Length(land.SlopeAt(place)) > kSteepestGrass;
}

void AddOutcrop(HillWorks& works, Vec2 around) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 place = around + works.rng.InsideUnitCircle() * 6.0f;
        // Each boulder is tested where it lands, up to 6 metres from the tree it replaces.
        const HillLand::Sample here = works.land.At(place);
        if (here.fromRoad > 15 && here.fromWater > 6)
            works.Plant(works.nursery.boulders, place, works.rng.Range(2, 4.5f));
    }
}

void PlantTree(HillWorks& works, const HillTrees& trees, Vec2 place) {
    const HillLand::Sample here = works.land.At(place);
    // Cliffs are dealt with first, because a tree never belongs there whatever the other tests
    // say.
    if (IsCliff(works.land, place)) return AddOutcrop(works, place);
    if (here.fromRoad < 10 || here.fromWater < 3 || works.IsCleared(place)) return;
    if (works.ForestAt(place) > 0.5f) {
        // Far woods make do with fewer and larger trees.
        const float remoteness = InverseLerp(50, 170, here.fromRoad);
        if (!works.rng.Chance(Lerp(0.9f, 0.3f, remoteness))) return;
        // Tripled, so broadleaf trees thin out sooner than the woods do: at 70 metres their share
        // is already down from 0.25 to 0.14.
        const bool isBroadleaf = works.rng.Chance(Lerp(0.25f, 0.03f, remoteness * 3));
        works.Plant(isBroadleaf ? works.nursery.trees : trees.cypresses, place, Lerp(1.1f, 1.7f, remoteness));
    } else if (works.TeaAt(place) > 0) {
        if (works.rng.Chance(0.07f)) works.Plant(trees.gums, place);
    } else if (works.rng.Chance(0.3f)) {
        // One draw is split between the kinds: 15 percent blooming trees, 35 percent gums and the
        // rest cypresses.
        const float draw = works.rng.Value();
        works.Plant(draw < 0.15f ? works.nursery.bloomingTrees : draw < 0.5f ? trees.gums : trees.cypresses, place);
    }
}

void PlantVerge(HillWorks& works, Vec2 place) {
    const HillLand::Sample here = works.land.At(place);
    if (here.fromRoad < 7 || here.fromWater < 2 || works.IsCleared(place)) return;
    // One draw for all kinds: 30 percent bushes, 6 percent boulders, 5 percent bananas on land
    // below 30, and otherwise nothing.
    const float draw = works.rng.Value();
    if (draw < 0.3f) return works.Plant(works.nursery.bushes, place);
    if (draw < 0.36f) return works.Plant(works.nursery.boulders, place, works.rng.Range(0.5f, 1.3f));
    if (draw < 0.41f && here.height < 30) works.Plant(works.nursery.bananas, place, 1.2f);
}

void AddPickersAndCrags(HillWorks& works, float along) {
    const Vec2 place =
        ToPlan(works.Roadside(along, works.rng.Range(14, 30) * (works.rng.Chance(0.5f) ? 1 : -1)).position);
    // On a bend, a place 14 metres to the side can still be close to another part of the road.
    if (works.land.At(place).fromRoad < 13 || works.IsCleared(place)) return;
    if (works.rng.Chance(0.3f)) return works.Plant(works.nursery.boulders, place, works.rng.Range(1.8f, 3.8f));
    // Pickers stand only well inside a garden.
    if (works.TeaAt(place) < 1) return;
    works.art.people.push_back(
        {{works.land.On(place), Yaw(works.rng.Range(0, 360))}, StandingPerson(works.rng.Int(0, 99))});
}

}  // namespace

void LaySlopes(HillWorks& works) {
    const HillLand& land = works.land;
    // There is one square fewer than points each way, hence the + 1 in both conditions.
    for (IVec2 square{0}; square.y + 1 < land.Points().y; ++square.y) {
        for (square.x = 0; square.x + 1 < land.Points().x; ++square.x) {
            const auto at = [&](IVec2 step) {
                return FromPlan(land.PlaceOf(square + step), land.At(square + step).height);
            };
            // Listed in order around the square, which AddTeaRows needs to find its crossings.
            // Both triangles share the diagonal from corner 1 to corner 3.
            const Corners corners{at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})};
            AddGroundTriangle(works, {corners[0], corners[1], corners[3]});
            AddGroundTriangle(works, {corners[1], corners[2], corners[3]});
            if (land.At(square).fromRoad < kHedgeReach) AddTeaRows(works, corners);
        }
    }
}

void PlantHills(HillWorks& works) {
    constexpr float kTreeSpacing = 12;
    const HillTrees trees(works.rng);
    const auto [min, max] = works.layout.bounds;
    // Each tree strays at most 5.4 metres from its grid point, so two of them stay at least 1.2
    // apart and all stay within the bounds.
    for (Vec2 place = min + kTreeSpacing; place.y < max.y - kTreeSpacing / 2; place.y += kTreeSpacing) {
        for (place.x = min.x + kTreeSpacing; place.x < max.x - kTreeSpacing / 2; place.x += kTreeSpacing)
            PlantTree(works, trees, place + works.rng.InsideUnitCircle() * (kTreeSpacing * 0.45f));
    }
    for (float along = 0; along < works.road.center.Length(); along += 2.5f) {
        for (const float side : {-1.0f, 1.0f})
            PlantVerge(works, ToPlan(works.Roadside(along, side * works.rng.Range(6, 11)).position));
    }
    for (float along = 0; along < works.road.center.Length(); along += 11) AddPickersAndCrags(works, along);
}

}  // namespace busline::art
