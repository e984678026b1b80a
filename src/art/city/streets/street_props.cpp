/*
 * Models street props, and hangs wires and flags between posts. The functions that return a Prop
 * build it around its own origin, with the ground at height 0, and add glows, patches and solid
 * boxes where it needs them. AddWire and AddBunting instead add to a given prop, between two
 * points, and share the curve of Sagging. No state is kept between calls; variety comes from the
 * Rng passed in, or in a shelter from its name board.
 */
#include "art/city/streets/street_props.h"

#include "art/city/masonry.h"
#include "art/city/textures/sign_atlas.h"

namespace busline::art {
namespace {

constexpr Color kGalvanised = Hex(0x98A2AC);
constexpr Color kPropShade = Grey(0, 0.4f);
constexpr Color kFlags[]{Hex(0x2878E0), Hex(0xFCD030), Hex(0xE83838), kWhite, Hex(0xF88828)};

MeshBuilder& Shining(Prop& prop) { return Painted(prop, kWhite).Uv(EmblemUv(Emblem::Lamp)); }

Vec3 Sagging(Vec3 from, Vec3 to, float t) {
    constexpr float kSagPerMetre = 0.028f;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the ends stay on their hooks and a 27 m
    // wire hangs 0.76 m low halfway.
    return Lerp(from, to, t) - kUp * (4 * t * (1 - t) * kSagPerMetre * Distance(from, to));
}

}  // namespace

Prop StreetLamp() {
    constexpr Vec3 kHead{0, 7.9f, -2.9f};
    Prop lamp;
    MeshBuilder& steel = Painted(lamp, kGalvanised);
    steel.Lathe({{{0.13f, 0}, {0.08f, 7.1f}}}, 4);
    AddRod(steel, {0, 7.05f, 0}, {0, 7.8f, -1}, 0.06f, 3);
    AddRod(steel, {0, 7.8f, -1}, kHead + kUp * 0.1f, 0.06f, 3);
    AddBlock(Trim(lamp, kIron), Square(Vec2{0}, 0.32f), 0, 0.9f);
    AddBlock(Trim(lamp, kGalvanised), {{-0.24f, kHead.z - 0.6f}, {0.24f, kHead.z + 0.5f}}, kHead.y + 0.04f,
             kHead.y + 0.18f);
    Shining(lamp).Box(kHead, {0.4f, 0.14f, 0.95f});
    lamp.AddGlow(kHead - kUp * 0.15f, 1.5f, kLampLight.WithAlpha(0.75f));
    lamp.AddPatch(Finish::LightPool, ToPlan(kHead), {13, 10}, kLampLight.WithAlpha(0.46f));
    // Only the post is solid; the arm and the head, which reach out along -z over the road, are
    // not.
    lamp.AddSolid({0, 3.5f, 0}, {0.24f, 7, 0.24f});
    return lamp;
}

Prop Lantern() {
    Prop lantern;
    Painted(lantern, Hex(0x24403C)).Lathe({{{0.2f, 0}, {0.08f, 1}, {0.06f, 3.7f}, {0.18f, 3.9f}}}, 4);
    Shining(lantern).Lathe({{{0.17f, 3.9f}, {0.32f, 4.5f}}}, 4, Shading::Flat);
    Painted(lantern, Hex(0x24403C)).Lathe({{{0.4f, 4.48f}, {0, 4.85f}}}, 4, Shading::Flat);
    lantern.AddGlow({0, 4.2f, 0}, 1.4f, kLampLight.WithAlpha(0.7f));
    lantern.AddPatch(Finish::LightPool, {0, -1}, {9, 8}, kLampLight.WithAlpha(0.38f));
    lantern.AddSolid({0, 2, 0}, {0.22f, 4, 0.22f});
    return lantern;
}

Prop UtilityPole() {
    Prop pole;
    Painted(pole, kConcrete).Lathe({{{0.19f, 0}, {0.11f, 8.5f}}}, 4, Shading::Flat);
    Trim(pole, kIron).Box({0, 8, 0}, {0.1f, 0.12f, 1.9f});
    // The rods end at the hooks where StringPoles ties its wires, so both follow kWireHooks when
    // it changes.
    for (const Vec3 hook : kWireHooks) AddRod(Trim(pole, kWhitewash), hook - kUp * 0.22f, hook, 0.07f, 3);
    pole.AddSolid({0, 4, 0}, {0.26f, 8, 0.26f});
    return pole;
}

Prop BusShelter(Rect nameBoard) {
    constexpr Color kFrame = Hex(0x1C5CB0);
    constexpr float kHalfLength = 3.4f;
    constexpr float kBack = 1.55f;
    Prop shelter;
    for (const float x : {-kHalfLength, 0.0f, kHalfLength}) {
        AddBlock(Painted(shelter, kFrame), Square({x, kBack}, 0.16f), 0, 2.75f);
        AddRod(Trim(shelter, kFrame), {x, 2, kBack}, {x, 2.75f, -0.2f}, 0.05f);
    }
    // The roof's underside is at 2.75, level with the tops of the posts and of the light strip.
    Painted(shelter, Hex(0xF8D048)).Box({0, 2.85f, 0.5f}, {2 * kHalfLength + 0.6f, 0.2f, 2.4f});
    Painted(shelter, Hex(0xD8E8F0)).Box({0, 1.35f, kBack}, {2 * kHalfLength, 1.9f, 0.06f});
    Shining(shelter).Box({0, 2.72f, 0.5f}, {4, 0.06f, 0.2f});
    AddBoard(shelter, {{0, 3.5f, -0.55f}}, 4.4f, nameBoard);
    // Seeded from the name board's rectangle, so a stop shows the same two adverts whenever it is
    // built, and takes no numbers from a shared Rng.
    Rng posters(static_cast<uint64_t>(nameBoard.min.x * 8));
    for (const float x : {-kHalfLength / 2, kHalfLength / 2}) {
        AddBoard(shelter, {{x, 1.7f, kBack - 0.02f}}, 2.9f, SignAtlas::AnyAdvert(posters));
        shelter.Add(Bench(), {{x, 0, kBack - 0.35f}});
    }

    // The flag stands at the head of the bay, and is read from along the road.
    constexpr Vec3 kFlag{6.6f, 0, kBack};
    AddRod(Painted(shelter, kFrame), kFlag, kFlag + kUp * 4.4f, 0.07f);
    AddEmblem(shelter, {kFlag + Vec3{0, 3.85f, -0.62f}, Yaw(90)}, 1.1f, Emblem::BusStop);
    AddBoard(shelter, {kFlag + Vec3{0, 2.9f, -1.37f}, Yaw(90)}, 2.6f, nameBoard, true);

    shelter.AddPatch(Finish::Shadow, {0, 0.7f}, {5.5f, 2}, kPropShade);
    shelter.AddPatch(Finish::LightPool, {0, -1}, {8, 5}, Hex(0xD8E8FF, 0.4f));
    // Blocks just the back wall, 6.8 m long, which leaves the front open.
    shelter.AddSolid({0, 1.4f, kBack}, {2 * kHalfLength, 2.8f, 0.3f});
    return shelter;
}

Prop Bench() {
    Prop bench;
    Trim(bench, kTimber).Box({0, 0.45f, 0}, {2.2f, 0.08f, 0.45f}).Box({0, 0.8f, 0.22f}, {2.2f, 0.3f, 0.06f});
    // The feet go 0.2 m below the ground, so that no gap shows where it slopes.
    for (const float x : {-0.9f, 0.9f})
        AddBlock(Trim(bench, kIron), {{x - 0.05f, -0.18f}, {x + 0.05f, 0.24f}}, -0.2f, 0.42f);
    return bench;
}

Prop Parasol(Rng& rng) {
    Prop parasol;
    AddRod(Trim(parasol, kWhitewash), -kUp * 0.3f, kUp * 2.6f, 0.04f, 3);
    // Starts 0.02 into the chosen awning and spans 0.96, which leaves a margin on both sides
    // against its neighbours' colours.
    const Rect cloth = StripUv(Strip::Awnings, static_cast<float>(rng.Int(0, kAwningCount)) + 0.02f, 0.96f);
    // The profile goes out from the pole to the rim and back in higher up, giving the cloth an
    // underside and a top.
    Painted(parasol, kWhite).Uv(cloth).Lathe({{{0, 2.6f}, {1.5f, 2.15f}, {0, 2.75f}}}, 8);
    parasol.AddPatch(Finish::Shadow, Vec2{0}, Vec2{2}, kPropShade);
    return parasol;
}

Prop FruitStall(Rng& rng) {
    Prop stall = Parasol(rng);
    AddBlock(Trim(stall, kTimber), {{-1.1f, -0.55f}, {1.1f, 0.45f}}, -0.2f, 0.7f);
    AddTwoSided(Trim(stall, kWhite).Uv(EmblemUv(Emblem::Fruit)), {-1.15f, 0.7f, -0.6f}, {-1.15f, 1.3f, 0.45f},
                {1.15f, 1.3f, 0.45f}, {1.15f, 0.7f, -0.6f});
    stall.AddSolid({0, 0.6f, 0}, {2.2f, 1.2f, 1});
    return stall;
}

Prop Billboard(Rng& rng, float height) {
    constexpr float kWidth = 8;
    Prop billboard;
    for (const float x : {-2.8f, 2.8f}) {
        AddRod(Painted(billboard, kIron), {x, -0.5f, 0}, {x, height - 1, 0}, 0.12f);
        billboard.AddSolid({x, height / 2, 0}, {0.25f, height, 0.25f});
    }
    AddBoard(billboard, {kUp * height}, kWidth, SignAtlas::AnyAdvert(rng), true);
    return billboard;
}

void AddWire(Prop& prop, Vec3 from, Vec3 to) {
    constexpr int kSpans = 4;
    constexpr Vec3 kThickness{0, 0.04f, 0};
    // i is a float so that i / kSpans is not cut to a whole number. The samples at 0, 0.25, 0.5,
    // 0.75 and 1 sag by 0, 0.75, 1, 0.75 and 0 of the full depth.
    for (float i = 0; i < kSpans; ++i) {
        const Vec3 start = Sagging(from, to, i / kSpans);
        const Vec3 end = Sagging(from, to, (i + 1) / kSpans);
        AddTwoSided(Trim(prop, Hex(0x282C34)), start, start + kThickness, end + kThickness, end);
    }
}

void AddBunting(Prop& prop, Vec3 from, Vec3 to) {
    AddWire(prop, from, to);
    // A length of 29 m gives 41 flags. Points under 0.35 m apart give none, and then the loop that
    // divides by the count does not run.
    const int flags = RoundToInt(Distance(from, to) / 0.7f);
    for (int i = 0; i < flags; ++i) {
        const auto at = [&](float share) { return Sagging(from, to, (static_cast<float>(i) + share) / flags); };
        const Vec3 tip = at(0.5f) - kUp * 0.6f;
        MeshBuilder& cloth = Trim(prop, kFlags[i % std::size(kFlags)]);
        // The same triangle in both windings, so that the flag is seen from either side.
        cloth.Triangle(at(0.1f), at(0.9f), tip).Triangle(tip, at(0.9f), at(0.1f));
        // Light shines through thin cloth, so both sides are bright.
        cloth.Edit(cloth.VertexCount() - 6, [](Vertex& vertex) { vertex.normal = kUp; });
    }
}

}  // namespace busline::art
