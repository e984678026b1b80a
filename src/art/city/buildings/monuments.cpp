/*
 * Builds a clock tower, a temple, a lighthouse and a fort, mostly from profiles turned about an
 * upright axis and from stacked courses of wall. Each builder works in the frame of its grounds,
 * with z = 0 at the front, and fills `site.prop` for the caller to place. Parts are set to overlap
 * or meet at shared heights, so a change to one height has to be carried on to whatever stands on
 * it. Solids are simpler boxes added beside the visible shapes.
 */
#include "art/city/buildings/building_parts.h"
#include "art/city/buildings/landmarks.h"
#include "art/city/streets/street_props.h"

namespace busline::art {
namespace {

/// Short of white, which would lose its shape in full sun.
constexpr Color kLimewash = Hex(0xDEDCDC);
constexpr Color kSandstone = Hex(0xE8D0A8);
constexpr Color kRampart = Hex(0xC8B494);

/// Whitewash that is floodlit at night.
MeshBuilder& Floodlit(Prop& prop) { return Painted(prop, kLimewash).Uv(EmblemUv(Emblem::Floodlit)); }

// Points of the profile are pairs of radius and height. `at` lives only as long as this call, so
// each turned part sets its own place.
void AddTurned(MeshBuilder& mesh, Vec2 place, std::span<const Vec2> profile, int sides) {
    const auto at = mesh.At(FromPlan(place));
    mesh.Lathe(profile, sides);
}

void AddStupa(Prop& prop, Vec2 place) {
    constexpr float kRadius = 10;
    constexpr float kSpring = 3.6f;
    // Three steps of radius 13, 12 and 11 lead up to the spring of the dome. The first begins at
    // -1 so that its foot is buried.
    std::vector<Vec2> profile{{13, -1}, {13, 1.2f}, {12, 1.25f}, {12, 2.4f}, {11, 2.45f}, {11, kSpring}};
    // The angles run 0, 12 and so on to 84, giving a dome of radius 10 and 1.08 times that in
    // height. The last point is about 1 from the axis at a height of 14.3, and the small hole left
    // there is hidden by the block above.
    for (float angle = 0; angle < 85; angle += 12) {
        profile.emplace_back(kRadius * std::cos(angle * kDegToRad),
                             kSpring + 1.08f * kRadius * std::sin(angle * kDegToRad));
    }
    AddTurned(Floodlit(prop), place, profile, 20);
    // The coloured band has a radius about 0.1 larger than the dome's, so it shows on the outside.
    AddTurned(Painted(prop, Hex(0xF08020)), place, {{{10.1f, 3.9f}, {10.05f, 4.8f}}}, 20);
    // The block's corners are 3.25 from the axis, where the dome is about 13.8 high, so starting
    // there leaves no gap beneath them.
    AddBlock(Floodlit(prop), Square(place, 4.6f), 13.8f, 16.6f);
    AddTurned(Floodlit(prop), place, {{{1.4f, 16.6f}, {1.4f, 17.8f}, {1.9f, 17.9f}, {0.4f, 25}}}, 10);
    AddTurned(Painted(prop, kBrass), place, {{{0.4f, 25}, {0.75f, 25.6f}, {0.25f, 26.2f}, {0, 28.2f}}}, 6);
    // Two square boxes, one turned by 45 degrees, stand in for the round shape. They are pushed
    // directly because the second needs a yaw.
    for (const float yaw : {0.0f, 45.0f}) prop.solids.push_back({{FromPlan(place, 5), Yaw(yaw)}, {20, 12, 20}});
}

void AddTempleGate(Prop& prop, Rect nameBoard) {
    for (const float x : {-3.2f, 3.2f}) AddBlock(Floodlit(prop), Square({x, 1}, 1.1f), -kFooting, 4.4f);
    // The beam spans 4.4 to 6, from the tops of the posts to the foot of the roof.
    Floodlit(prop).Box({0, 5.2f, 1}, {8, 1.6f, 1.1f});
    AddRoof(prop, {{-4, 0.4f}, {4, 1.6f}}, 6, {.rise = 1.2f});
    AddBoard(prop, {{0, 5.2f, 0.42f}}, 5.6f, nameBoard);
    // One solid spans the posts and the opening between them.
    prop.AddSolid({0, 2, 1}, {7.5f, 4, 1});
}

void AddBastion(Prop& prop, Vec2 place) {
    // The wall is turned in two courses meeting at 3.2, so that each carries the stone strip once
    // instead of one being stretched over the full height.
    AddTurned(Painted(prop, kRampart).Uv(StripUv(Strip::Stone, 0, 8)), place, {{{7, -kFooting}, {6.4f, 3.2f}}}, 8);
    AddTurned(Painted(prop, kRampart).Uv(StripUv(Strip::Stone, 0, 8)), place, {{{6.4f, 3.2f}, {5.9f, 7.6f}}}, 8);
    AddTurned(Painted(prop, Hex(0x80B048)), place, {{{5.9f, 7.6f}, {0, 7.8f}}}, 8);
    const Vec2 turret = place - Vec2{0, 4.6f};
    // The turret starts at 7.4, below the rim at 7.6, so that its foot is sunk in the grassed top.
    AddTurned(Floodlit(prop), turret, {{{1.1f, 7.4f}, {1.1f, 9.8f}, {1.3f, 9.9f}, {0.8f, 10.7f}, {0, 11.1f}}}, 7);
    Painted(prop, kIron)
        .Tube(FromPlan(place + Vec2{3, -2}, 8.1f), FromPlan(place + Vec2{4.4f, -5}, 8.6f), 0.35f, 0.22f, 6);
    prop.AddSolid(FromPlan(place, 3), {11.5f, 9, 11.5f});
}

}  // namespace

void BuildClockTower(LandmarkSite& site) {
    constexpr Vec2 kPlace{0, 3.6f};
    constexpr Color kBrick = Hex(0xE07858);
    Prop& prop = site.prop;
    // The paving begins at -2, in front of the grounds' own edge.
    site.Pave({{-5.5f, -2}, {5.5f, 13}}, kSandstone);
    AddWalls(prop, Square(kPlace, 5.6f), {Strip::Arcade, kWhitewash, 0, 5, 5});
    float height = 5;
    // Three storeys of 4.6, each 0.3 narrower than the last, take the height from 5 to 18.8. The
    // band under each is 1.3 wider than its storey and covers the step.
    for (const float side : {4.8f, 4.5f, 4.2f}) {
        Floodlit(prop).Box(FromPlan(kPlace, height), {side + 1.3f, 0.45f, side + 1.3f});
        AddWalls(prop, Square(kPlace, side), {Strip::Arches, kBrick, height, height + 4.6f, 4.5f});
        height += 4.6f;
    }
    Floodlit(prop).Box(FromPlan(kPlace, height), {5.8f, 0.5f, 5.8f});
    // The clock starts on top of the last band, which is 0.5 thick and centred on the height, so
    // it spans 19.05 to 23.75.
    AddBlock(Painted(prop, kWhite).Uv(EmblemUv(Emblem::Clock)), Square(kPlace, 4.7f), height + 0.25f, height + 4.95f);
    AddRoof(prop, Square(kPlace, 4.7f), height + 4.96f, {.rise = 4.2f, .overhang = 0.8f});
    // The roof peaks at height + 9.16, so a finial starting at 8.6 has its foot inside it.
    AddTurned(Painted(prop, kBrass), kPlace, {{{0.3f, height + 8.6f}, {0, height + 11.2f}}}, 4);
    AddBoard(prop, {{0, 5.9f, kPlace.y - 2.5f}}, 4.2f, site.nameBoard);
    AddFoundation(prop, Square(kPlace, 5.6f), height);
    site.Occupy(Square(kPlace, 5.6f));
    for (const float x : {-4.0f, 4.0f}) site.Plant(site.works.nursery.palms, {x, 10});
}

void BuildTemple(LandmarkSite& site) {
    const Rect grounds = Grown(site.Plan(), -1);
    Prop& prop = site.prop;
    site.Pave(grounds, Hex(0xF8E4BC));
    AddStupa(prop, {0, 24});
    site.Occupy(Square({0, 24}, 18));
    AddTempleGate(prop, site.nameBoard);
    for (const float side : {-1.0f, 1.0f}) {
        // The wall shares z = 1 with the gate. Its inner end at 3.7 lies within the gatepost,
        // which reaches 3.75, so no gap is left.
        const Vec3 corner{side * grounds.max.x, 0, 1};
        AddLowWall(prop, {side * 3.7f, 0, 1}, corner, 1.2f, Strip::Railing, kWhitewash);
        AddLowWall(prop, corner, {corner.x, 0, grounds.max.y}, 1.2f, Strip::Railing, kWhitewash);
        AddRod(Painted(prop, kWhitewash), corner, corner + kUp * 6.5f, 0.07f);
        AddBunting(prop, corner + kUp * 6.4f, {side * 3.5f, 6, 1});
        // This line of bunting ends just inside the block on top of the dome, whose front is at z
        // = 21.7.
        AddBunting(prop, corner + kUp * 6.4f, {side * 2, 15, 22});
        prop.Add(Lantern(), {{side * 8, 0, 6}});
    }
    AddLowWall(prop, {grounds.min.x, 0, grounds.max.y}, FromPlan(grounds.max), 1.2f, Strip::Railing, kWhitewash);
    site.Plant(site.works.nursery.trees, {-16, 39}, 1.7f);
    site.Plant(site.works.nursery.bloomingTrees, {16.5f, 38}, 1);
}

void BuildLighthouse(LandmarkSite& site) {
    constexpr Vec2 kPlace{0, 9};
    constexpr float kGallery = 22;
    Prop& prop = site.prop;
    site.Pave(site.Plan(), kSandstone);
    // Both ends of every band take their radius from this one taper, so neighbouring bands meet
    // exactly: 3.3 at the foot, 3.04 at 4.4, and 2 at the gallery.
    const auto radiusAt = [](float height) { return Lerp(3.3f, 2, height / kGallery); };
    for (int band = 0; band < 5; ++band) {
        const float bottom = kGallery * band / 5;
        const float top = bottom + kGallery / 5;
        // Paint replaces the limewash set by Floodlit, so the red bands keep the floodlit texture.
        AddTurned(Floodlit(prop).Paint(band % 2 == 0 ? kLimewash : Hex(0xE84038)), kPlace,
                  {{{radiusAt(bottom), bottom}, {radiusAt(top), top}}}, 12);
    }
    AddTurned(Painted(prop, kIron), kPlace,
              {{{2, kGallery - 0.6f}, {3, kGallery}, {3, kGallery + 0.9f}, {0, kGallery + 0.9f}}}, 12);
    // The lamp room starts at 22, inside the gallery whose floor is at 22.9, and ends where the
    // cap begins.
    AddTurned(Painted(prop, kWhite).Uv(EmblemUv(Emblem::Lamp)), kPlace, {{{1.5f, kGallery}, {1.5f, kGallery + 3.2f}}},
              8);
    AddTurned(Painted(prop, Hex(0xE84038)), kPlace,
              {{{0, kGallery + 3.2f}, {2, kGallery + 3.2f}, {0, kGallery + 5.2f}}}, 8);
    prop.AddGlow(FromPlan(kPlace, kGallery + 2), 7, kLampLight);

    // The tower's front is at about z = 5.7, so the porch runs on into it and needs no exact
    // joint.
    const Rect porch{{-2.4f, 3.5f}, {2.4f, 7}};
    AddWalls(prop, porch, {Strip::Arcade, kWhitewash, 0, 3.6f, 4.8f});
    AddRoof(prop, porch, 3.6f, {.rise = 1.3f});
    AddBoard(prop, {{0, 4.2f, 2.7f}}, 4, site.nameBoard);
    AddFoundation(prop, porch, 3.6f);
    prop.AddSolid(FromPlan(kPlace, 10), {5.6f, 22, 5.6f});
    site.Occupy(Square(kPlace, 5));
}

void BuildFort(LandmarkSite& site) {
    const Rect wall{{-39, 6}, {39, 13}};
    Prop& prop = site.prop;
    for (const float bottom : {0.0f, 3.0f}) AddWalls(prop, wall, {Strip::Stone, kRampart, bottom, bottom + 3, 4});
    AddFloor(Painted(prop, Hex(0x80B048)), wall, 6);
    // Blocks 1.9 wide every 3 leave gaps of 1.1. They keep 6 away from both ends, where the
    // bastions stand. Those in the middle are swallowed by the gatehouse, which is taller and
    // stands further forward.
    for (float x = wall.min.x + 6; x < wall.max.x - 6; x += 3) {
        // Starting the texture at x gives each block a different part of the stone strip.
        AddBlock(Painted(prop, kRampart).Uv(StripUv(Strip::Stone, x, 0.5f)), {{x, 6}, {x + 1.9f, 6.9f}}, 6, 7.1f);
    }
    AddFoundation(prop, wall, 6);
    site.Occupy(wall);
    for (const float x : {wall.min.x, wall.max.x}) AddBastion(prop, {x, 8.5f});

    // The gatehouse is deeper than the wall, 1.5 further forward and 1 further back, so it covers
    // the wall's faces where they cross.
    const Rect gate{{-4.5f, 4.5f}, {4.5f, 14}};
    AddWalls(prop, gate, {Strip::Arcade, Hex(0xFFE0A0), 0, 7.5f, 9});
    AddWalls(prop, gate, {Strip::Plaster, Hex(0xFFE0A0), 7.5f, 9.6f});
    AddRoof(prop, gate, 9.6f, {.rise = 2.6f, .overhang = 0.3f, .gables = kWhitewash});
    AddBoard(prop, {{0, 8.4f, 4.4f}}, 7, site.nameBoard);
    AddFoundation(prop, gate, 9.6f);
    for (const float x : {-22.0f, -8.0f, 8.0f, 22.0f}) prop.Add(Lantern(), {{x, -0.2f, 3}});
}

}  // namespace busline::art
