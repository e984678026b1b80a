/*
 * Builds the lakes and the sea coast, with the water itself and what stands or floats along it.
 * `BuildWaterfronts` makes one water material and passes it to each lake and to the coast, if
 * there is one. Water and surf go straight into the town's art, while railings, boats and plants
 * go through the scenery. Both kinds of shore reserve land as they are dressed, and test what the
 * land is used for before they furnish it.
 */
#include "art/city/masonry.h"
#include "art/city/streets/street_props.h"
#include "art/city/town_works.h"
#include "art/nature/water.h"

namespace busline::art {
namespace {

/// Nothing is built this close to water, so that the road has the view.
constexpr float kOpenShore = 34;

/// An outrigger canoe, afloat on y = 0 and pointing along z.
Prop Boat(Rng& rng, bool hasSail) {
    static constexpr uint32_t kHulls[]{0x2878D8, 0xE84838, 0xF8C030, 0x20A888, 0xF88030};
    // `beam` and `length` are half measures, so a length of 3.9 gives a hull of 7.8 m. `sheer`
    // lifts only the two tips.
    const auto ring = [](float y, float beam, float length, float sheer) {
        return MeshBuilder::Ring{{0, y + sheer, -length}, {beam, y, -length / 2}, {beam, y, length / 2},
                                 {0, y + sheer, length},  {-beam, y, length / 2}, {-beam, y, -length / 2}};
    };
    Prop boat;
    const MeshBuilder::Ring rows[]{ring(-0.3f, 0.3f, 2.8f, 0), ring(0.45f, 0.75f, 3.6f, 0.35f),
                                   ring(0.7f, 0.8f, 3.9f, 0.5f), ring(0.3f, 0, 2.5f, 0)};
    // The three skins share their border rings, so hull, gunwale and inside join without gaps. The
    // last one runs down and inwards to a beam of 0, which closes the hollow.
    Painted(boat, Hex(rng.Pick(kHulls))).Skin(std::span(rows).first(2), true, Shading::Flat);
    Painted(boat, kWhitewash).Skin(std::span(rows).subspan(1, 2), true, Shading::Flat);
    Painted(boat, kTimber).Skin(std::span(rows).last(2), true, Shading::Flat);
    AddRod(Painted(boat, kTimber), {2.6f, 0.05f, -2.2f}, {2.6f, 0.05f, 2.2f}, 0.18f);
    for (const float z : {-1.3f, 1.3f}) AddRod(Painted(boat, kTimber), {-0.6f, 0.85f, z}, {2.6f, 0.2f, z}, 0.06f, 3);
    // A sail takes one more random draw for its colour, so giving a boat a sail shifts whatever is
    // drawn after it.
    if (hasSail) {
        AddRod(Painted(boat, kTimber), {0, 0.3f, 1.2f}, {0, 7, 1.2f}, 0.07f, 3);
        AddTwoSided(Painted(boat, rng.Chance(0.5f) ? Hex(0xFFF0D8) : Hex(0xE88850)), {0, 1.4f, 1.2f}, {0, 6.8f, 1.2f},
                    {0.9f, 6, -2.4f}, {0.7f, 1.6f, -3});
    }
    // Covers the hull alone: the box ends 0.75 m from the middle, and the outrigger floats at 2.6
    // m.
    boat.AddSolid({0, 0.4f, 0}, {1.5f, 1.2f, 7});
    return boat;
}

Prop Pavilion() {
    Prop pavilion;
    const Rect plan = Square(Vec2{0}, 7);
    AddBlock(Painted(pavilion, kWhitewash).Uv(StripUv(Strip::Stone, 0, 3)), Grown(plan, 1.5f), -1, 1);
    AddWalls(pavilion, plan, {Strip::Arcade, kWhitewash, 1, 4.6f, 2.4f});
    AddRoof(pavilion, plan, 4.6f, {.rise = 1.8f, .overhang = 1.6f});
    // A second roof on a smaller plan, set a metre higher, makes two tiers.
    AddRoof(pavilion, Grown(plan, -1.6f), 5.6f, {.rise = 3.2f, .overhang = 0.4f});
    return pavilion;
}

void BuildLake(TownWorks& works, const MapLayout::Lake& lake, const MaterialPtr& water) {
    constexpr int kSides = 44;
    // A point on the lake's outline, moved out by `outward` metres, or in if negative. The
    // distance is exact only along the shorter radius: with radii of 40 and 60, 4 m gives a scale
    // of 1.1, so 4 m one way and 6 m the other. The shorter radius must exceed 16, or the boats'
    // ring at -16 would pass the centre.
    const auto around = [&](float step, float outward) {
        const float scale = 1 + outward / std::min(lake.radii.x, lake.radii.y);
        return lake.at + ToPlan(Yaw(-360 * step / kSides) * kForward) * lake.radii * scale;
    };
    std::vector<std::vector<Vec3>> rows(3);
    // Runs to `kSides` inclusive, so that the last column falls on the first and closes the ring.
    for (float i = 0; i <= kSides; ++i) {
        rows[0].push_back(FromPlan(around(i, 4), kWaterLevel));
        rows[1].push_back(FromPlan(around(i, -10), kWaterLevel));
        // This row repeats the centre, so the inner band of the sheet narrows to triangles.
        rows[2].push_back(FromPlan(lake.at, kWaterLevel));
    }
    works.art.water.push_back({WaterSheet(rows), water});

    const Prop lantern = Lantern();
    for (int i = 0; i < kSides; ++i) {
        const Vec3 from = OnGround(works.layout, around(i, 6));
        AddLowWall(works.scenery.Around(from), from, OnGround(works.layout, around(i + 1, 6)), 0.85f, Strip::Railing,
                   kWhitewash);
        // The claim's centre is already 6 m out from the shore, hence the subtraction.
        works.land.Claim(ToPlan(from), kOpenShore - 6, Use::Reserved);
        const Vec2 walk = around(i, 10);
        // Railing and claim are done by now, so they carry on where a road leaves no room for
        // furniture.
        if (works.land.At(walk) == Use::Road) continue;
        // Lantern, bench, palm and tree take turns. As 44 divides by 4, the pattern also closes
        // where the ring meets itself.
        if (i % 4 == 0) works.scenery.Place(lantern, {OnGround(works.layout, walk)});
        if (i % 4 == 1)
            works.scenery.Place(Bench(), {OnGround(works.layout, walk), Yaw(Heading(FromPlan(walk - lake.at)))});
        if (i % 4 == 2) works.Plant(works.nursery.palms, FromPlan(walk));
        if (i % 4 == 3)
            works.Plant(i % 8 == 3 ? works.nursery.bloomingTrees : works.nursery.trees, FromPlan(walk), 0.85f);
        works.Plant(works.nursery.bushes, FromPlan(around(i + 0.5f, 7.5f)));
    }
    works.scenery.Place(Pavilion(), {FromPlan(lake.at, kWaterLevel)});
    // The boat at step 9 has no sail, those at 20 and 27 do.
    for (const float step : {9.0f, 20.0f, 27.0f}) {
        works.scenery.Place(Boat(works.rng, step > 10), {FromPlan(around(step, -16), kWaterLevel), Yaw(step * 23)},
                            0.8f);
    }
}

void DressBeach(TownWorks& works, float x) {
    Rng& rng = works.rng;
    // Positive distances lead inland, negative ones out to sea.
    const auto at = [&](float fromSea) { return OnGround(works.layout, {x, ShoreZ(works.layout, x) + fromSea}); };
    works.land.Claim(ToPlan(at(0)), kOpenShore + 8, Use::Reserved);
    // Compares by the order of the values in `Use`, so reordering them changes where palms grow.
    if (works.land.At(ToPlan(at(kBeachWidth))) < Use::Built && rng.Chance(0.7f)) {
        works.Plant(works.nursery.palms, at(rng.Range(kBeachWidth - 8, kBeachWidth - 2)));
    }
    if (!works.layout.bounds.Contains(ToPlan(at(kBeachWidth))))
        return works.Plant(works.nursery.boulders, at(rng.Range(-2, 12)), 3);

    // One draw decides for the whole slice: 22% a beached boat, 23% a parasol, 10% a boulder,
    // otherwise nothing.
    const float draw = rng.Value();
    if (draw < 0.22f) {
        works.scenery.Place(Boat(rng, rng.Chance(0.3f)), {at(rng.Range(6, 10)) + kUp * 0.25f, Yaw(rng.Range(-25, 25))});
    } else if (draw < 0.45f) {
        works.scenery.Place(Parasol(rng), {at(rng.Range(12, 17))});
    } else if (draw < 0.55f) {
        works.Plant(works.nursery.boulders, at(rng.Range(-5, 2)), rng.Range(1, 2.2f));
    }
    // Drawn apart from the choice above, so a slice can have both. The ground's height is dropped
    // and replaced by the water level, which sets the boat afloat 25 to 95 m out.
    if (rng.Chance(0.25f)) {
        works.scenery.Place(Boat(rng, true),
                            {FromPlan(ToPlan(at(-rng.Range(25, 95))), kWaterLevel), Yaw(rng.Range(40, 140))}, 1.3f);
    }
}

void BuildCoast(TownWorks& works, const MaterialPtr& water) {
    constexpr float kBeyondSight = 300;
    constexpr float kSurfWidth = 26;
    const Rect ground = GroundArea(works.layout);
    const float reaches[]{4, -14, -50, -110, -190, -kBeyondSight};
    std::vector<std::vector<Vec3>> rows(std::size(reaches));
    std::vector<Vec3> shore;
    // Adds a point to every row at each x, so the rows stay equally long. The sheet runs 300 m
    // past the ground at both ends.
    for (float x = ground.max.x + kBeyondSight; x > ground.min.x - kBeyondSight; x -= 3 * kGroundStep) {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].emplace_back(x, kWaterLevel, ShoreZ(works.layout, x) + reaches[i]);
        // Lies 4 cm above the water so that the two surfaces do not flicker through each other.
        shore.emplace_back(x, kWaterLevel + 0.04f, ShoreZ(works.layout, x) + 2);
    }
    works.art.water.push_back({WaterSheet(rows), water});
    works.art.surf.push_back(Surf(shore, -kForward * kSurfWidth));
    for (float x = ground.min.x; x < ground.max.x; x += 9) DressBeach(works, x);
}

}  // namespace

void BuildWaterfronts(TownWorks& works) {
    const MaterialPtr water = WaterMaterial();
    for (const MapLayout::Lake& lake : works.layout.lakes) BuildLake(works, lake, water);
    if (works.layout.coastZ) BuildCoast(works, water);
}

}  // namespace busline::art
