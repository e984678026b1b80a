/*
 * Builds traffic vehicles and caches them by kind and paint. A body function adds its shapes to a
 * MeshBuilder and returns a Layout, from which AddWheels and AddLamps place wheels, arches and
 * lamps. Those two also draw into the body's mesh, so it is built after them, and the collision
 * box and shadow are derived last. ParkedVehicle merges the body and wheels of the same art into
 * one model.
 */
#include "art/traffic/traffic.h"

#include "art/tools/models.h"
#include "art/tools/painter.h"
#include "art/traffic/coachwork.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr std::array<uint32_t, kTrafficColorCount> kPaints{0xD8302A, 0xF3F4F0, 0x1F6FD0, 0xF5BE22, 0x1E9A52,
                                                           0xB4BCC6, 0xF07A1E, 0x17B0B8, 0x7A2248, 0x353B48};

/// Where a vehicle carries its wheels and lamps. Lamps are those of the right side.
struct Layout {
    // The body functions fill these fields by position, so reordering them would put numbers in
    // the wrong places without an error. The radius is also the height of the axles, which sets
    // the tyres on y = 0.
    float wheelRadius;
    float halfTrack;  ///< To the middle of a tyre.
    float frontAxle;
    float rearAxle;
    Vec3 headLamp;
    Vec3 tailLamp;
    float lampWidth = 0.3f;
    bool hasOneFrontWheel = false;
};

void AddBumpers(MeshBuilder& mesh, float halfWidth, float height, float rear, float front) {
    for (const float z : {rear, front}) {
        // The sign of z tells the two ends apart, so `rear` must be negative and `front` positive.
        // The bar reaches 0.06 past z, and the number plate lies 0.01 beyond that.
        const float facing = Sign(z);
        mesh.Paint(kBlackTrim).Box({0, height, z - facing * 0.08f}, {2 * halfWidth, 0.18f, 0.28f});
        AddEndPanel(mesh.Paint(facing > 0 ? kWhite : Hex(0xF0CE3C)), {0, height + 0.01f, z + facing * 0.07f},
                    {0.42f, 0.11f}, facing);
    }
}

/// Grill, wing mirrors and door handles.
void AddFace(MeshBuilder& mesh, Vec3 grill, Vec3 mirror) {
    AddEndPanel(mesh.Paint(kBlackTrim), grill + kForward * 0.01f, {0.56f, 0.16f}, 1);
    AddEndPanel(mesh.Paint(kBrightTrim), grill + kForward * 0.02f, {0.56f, 0.03f}, 1);
    mesh.Mirrored([&] {
        // `mirror` must lie on the body's side, because the door handle is placed from it too: on
        // the saloon 0.86 + 0.012 is just outside the hull's half width of 0.86. The handle keeps
        // the mirror's black, the last paint set.
        mesh.Paint(kBlackTrim).Box(mirror + kRight * 0.07f, {0.18f, 0.12f, 0.07f});
        AddSidePanel(mesh, mirror + Vec3{0.012f, -0.22f, -0.85f}, {0.16f, 0.035f});
    });
}

Layout Hatchback(MeshBuilder& mesh, Color paint) {
    AddHull(mesh.Paint(paint),
            {{-1.8f, 0.76f, 0.34f, 0.92f},
             {-1.55f, 0.82f, 0.22f, 0.97f},
             {0.9f, 0.82f, 0.22f, 0.95f},
             {1.55f, 0.81f, 0.22f, 0.86f},
             {1.8f, 0.72f, 0.32f, 0.76f}},
            0.09f);
    // The sill lies slightly lower than the hull's top, 0.93 against 0.95 to 0.97 at the main
    // stations, so that the two overlap.
    AddCabin(mesh, {0.93f, 0.74f, -1.72f, 0.98f}, {1.46f, 0.62f, -1.38f, 0.26f}, 2);
    // No paint has been set since the hull, so this lip at the rear of the roof takes the body's
    // colour.
    mesh.Box({0, 1.47f, -1.42f}, {1.2f, 0.035f, 0.22f});
    AddBumpers(mesh, 0.79f, 0.38f, -1.8f, 1.8f);
    AddFace(mesh, {0, 0.61f, 1.8f}, {0.82f, 1.02f, 0.68f});
    return {0.31f, 0.74f, 1.14f, -1.14f, {0.46f, 0.62f, 1.8f}, {0.52f, 0.74f, -1.8f}, 0.24f};
}

Layout Saloon(MeshBuilder& mesh, Color paint) {
    AddHull(mesh.Paint(paint),
            {{-2.2f, 0.78f, 0.36f, 0.88f},
             {-1.9f, 0.86f, 0.22f, 0.95f},
             {1.0f, 0.86f, 0.22f, 0.93f},
             {1.9f, 0.85f, 0.22f, 0.84f},
             {2.2f, 0.77f, 0.32f, 0.75f}},
            0.09f);
    AddCabin(mesh, {0.92f, 0.78f, -1.5f, 1.05f}, {1.4f, 0.62f, -0.92f, 0.32f}, 2);
    AddBumpers(mesh, 0.83f, 0.38f, -2.2f, 2.2f);
    AddFace(mesh, {0, 0.6f, 2.2f}, {0.86f, 1.0f, 0.74f});
    return {0.32f, 0.78f, 1.36f, -1.3f, {0.47f, 0.61f, 2.2f}, {0.48f, 0.71f, -2.2f}};
}

Layout Van(MeshBuilder& mesh, Color paint) {
    AddHull(mesh.Paint(paint),
            {{-2.25f, 0.85f, 0.36f, 1.2f},
             {-2.0f, 0.88f, 0.26f, 1.2f},
             {1.9f, 0.88f, 0.26f, 1.2f},
             {2.25f, 0.82f, 0.34f, 0.98f}},
            0.05f);
    AddCabin(mesh.Paint(Lerp(paint, kWhite, 0.85f)), {1.19f, 0.84f, -2.23f, 1.92f}, {1.92f, 0.74f, -2.1f, 1.35f}, 4);
    mesh.Mirrored([&] {
        // A white stripe would be lost on a light paint, which is judged by its green, so that
        // gets a blue one. At 0.888 it lies just outside the hull's 0.88.
        AddSidePanel(mesh.Paint(paint.g > 0.7f ? Hex(0x1F6FD0) : kWhite), {0.888f, 0.92f, -0.05f}, {3.8f, 0.1f});
        // A roof rail: its ends at 1.95 sink into the roof, whose crown is at 1.92 + 0.05 = 1.97.
        mesh.Paint(kBlackTrim)
            .Pipe({{0.55f, 1.95f, -1.8f}, {0.55f, 2.05f, -1.7f}, {0.55f, 2.05f, 0.7f}, {0.55f, 1.95f, 0.8f}}, 0.025f,
                  3);
    });
    AddBumpers(mesh, 0.87f, 0.42f, -2.25f, 2.25f);
    AddFace(mesh, {0, 0.76f, 2.25f}, {0.88f, 1.3f, 1.62f});
    return {0.34f, 0.8f, 1.35f, -1.3f, {0.5f, 0.78f, 2.25f}, {0.6f, 0.86f, -2.25f}, 0.24f};
}

/// A planked box with painted panels, and a peak over the cab.
void AddLorryBox(MeshBuilder& mesh, Color paint) {
    constexpr Color kTimber = Hex(0xC0843F);
    mesh.Paint(kTimber).Box({0, 1.8f, -0.85f}, {2.1f, 1.7f, 4.1f});
    AddHull(mesh.Paint(Hex(0x2F5D50)),
            {{-2.95f, 1.1f, 2.6f, 2.88f}, {1.3f, 1.1f, 2.6f, 2.88f}, {2.2f, 0.9f, 2.6f, 2.72f}}, 0.11f);
    mesh.Mirrored([&] {
        AddSidePanel(mesh.Paint(paint), {1.06f, 1.25f, -0.85f}, {4.1f, 0.5f});
        AddSidePanel(mesh.Paint(Hex(0xFBEBC0)), {1.06f, 2.2f, -0.85f}, {4.1f, 0.3f});
        // Five posts, at -2.82, -1.835, -0.85, 0.135 and 1.12, within the box's -2.9 to 1.2. At x
        // = 1.075 they stand in front of the painted panels at 1.06.
        for (float z = -2.82f; z < 1.2f; z += 0.985f)
            AddSidePanel(mesh.Paint(kTimber.Shaded(0.55f)), {1.075f, 1.8f, z}, {0.1f, 1.7f});
        AddEndPanel(mesh.Paint(paint), {0.5f, 1.8f, -2.91f}, {0.86f, 1.4f}, -1);
        // Set 0.015 behind the door panel so that it shows from the rear. A square of 0.46 on its
        // corner is 0.65 across, which fits the door's 0.86.
        const auto diamond = mesh.At({0.5f, 1.8f, -2.925f}, Euler(0, 0, 45));
        AddEndPanel(mesh.Paint(Hex(0xFBEBC0)), Vec3{0}, Vec2{0.46f}, -1);
    });
}

Layout Lorry(MeshBuilder& mesh, Color paint) {
    // The second box is a crossbeam. Its rear face, at -2.85 - 0.05 = -2.9, is where the layout
    // puts the tail lamps, so the two must move together.
    mesh.Paint(kBlackTrim).Box({0, 0.66f, -0.8f}, {1.3f, 0.56f, 4.1f}).Box({0, 0.8f, -2.85f}, {2.0f, 0.28f, 0.1f});
    AddHull(mesh.Paint(paint), {{1.25f, 1.0f, 0.42f, 1.5f}, {2.7f, 1.0f, 0.42f, 1.5f}, {2.9f, 0.94f, 0.45f, 1.4f}},
            0.05f);
    AddCabin(mesh, {1.49f, 0.96f, 1.27f, 2.76f}, {2.28f, 0.88f, 1.3f, 2.52f}, 1);
    AddLorryBox(mesh, paint);
    AddBumpers(mesh, 1.0f, 0.5f, -2.85f, 2.9f);
    AddFace(mesh, {0, 0.95f, 2.9f}, {1.0f, 1.68f, 2.52f});
    return {0.44f, 0.9f, 1.95f, -1.65f, {0.58f, 0.92f, 2.9f}, {0.68f, 0.8f, -2.9f}};
}

Layout ThreeWheeler(MeshBuilder& mesh, Color paint) {
    constexpr Color kCanvas = Hex(0x24262C);
    // The top drops from 0.92 to 0.42 between z = -0.5 and -0.32, which leaves a low, open floor
    // ahead of the rear part.
    AddHull(mesh.Paint(paint),
            {{-1.28f, 0.6f, 0.3f, 0.98f},
             {-1.1f, 0.66f, 0.24f, 1.0f},
             {-0.5f, 0.66f, 0.24f, 0.92f},
             {-0.32f, 0.66f, 0.24f, 0.42f},
             {0.7f, 0.54f, 0.24f, 0.4f}},
            0.06f);
    AddHull(mesh, {{0.7f, 0.55f, 0.26f, 1.05f}, {0.95f, 0.5f, 0.32f, 1.05f}, {1.14f, 0.36f, 0.52f, 0.95f}}, 0.05f);
    AddHull(mesh, {{0.9f, 0.14f, 0.36f, 0.6f}, {1.2f, 0.14f, 0.38f, 0.57f}, {1.36f, 0.1f, 0.36f, 0.44f}}, 0.05f);
    // A windscreen frame rather than a cabin. It needs 0 side windows: its roof edge is 0.08 long,
    // so a pillar would take 0.05 / 0.08 = 0.625 of it at each end and a pane would turn inside
    // out.
    AddCabin(mesh, {1.03f, 0.48f, 0.88f, 0.97f}, {1.6f, 0.5f, 0.7f, 0.78f}, 0);
    AddHull(mesh.Paint(kCanvas),
            {{-1.2f, 0.6f, 1.5f, 1.66f},
             {-0.9f, 0.64f, 1.54f, 1.75f},
             {0.4f, 0.58f, 1.56f, 1.75f},
             {0.84f, 0.52f, 1.57f, 1.67f}},
            0.09f);
    mesh.Box({0, 1.26f, -0.97f}, {1.2f, 0.6f, 0.52f});
    // This window belongs to no cabin and is glazed here. The count must be taken before the panel
    // is added, or Glaze would miss it.
    const size_t window = mesh.VertexCount();
    AddEndPanel(mesh, {0, 1.32f, -1.242f}, {0.66f, 0.28f}, -1);
    Glaze(mesh, window);
    mesh.Mirrored([&] { mesh.Paint(kBrightTrim).Pipe({{0.6f, 0.4f, -0.02f}, {0.57f, 1.58f, -0.02f}}, 0.02f, 3); });
    mesh.Paint(kBrightTrim).Box({0, 0.34f, -1.32f}, {1.2f, 0.06f, 0.06f});
    AddEndPanel(mesh.Paint(Hex(0xF0CE3C)), {0, 0.54f, -1.29f}, {0.32f, 0.13f}, -1);
    // The open sides show the driver, made of a pale torso, dark legs and, below, a head.
    mesh.Paint(Hex(0xF2F0E6))
        .Box({0, 0.92f, 0.25f}, {0.4f, 0.56f, 0.24f})
        .Paint(kCanvas)
        .Box({0, 0.52f, 0.34f}, {0.44f, 0.26f, 0.46f});
    mesh.Paint(Hex(0x96603A)).Ellipsoid({0, 1.33f, 0.28f}, {0.11f, 0.13f, 0.11f}, 5);
    return {0.24f, 0.6f, 1.04f, -0.8f, {0.14f, 0.78f, 1.14f}, {0.38f, 0.72f, -1.28f}, 0.15f, true};
}

WheelArt Wheel(float radius, Vec3 center) {
    constexpr int kSides = 10;
    const float width = radius * 0.62f;
    MeshBuilder mesh;
    // The lathe turns its profile about y, so this lays the axle along x with the +y end, which
    // carries the hub cap, facing away from the vehicle. A wheel at x = 0 faces left.
    const auto upright = mesh.At(Vec3{0}, Euler(0, 0, center.x > 0 ? -90 : 90));
    mesh.Paint(Hex(0x1E1F24))
        .Lathe(std::array<Vec2, 4>{{{0, -width / 2}, {radius, -width / 2}, {radius, width / 2}, {0, width / 2}}},
               kSides, Shading::Flat);
    mesh.Paint(kBrightTrim)
        .Lathe(std::array<Vec2, 2>{{{radius * 0.62f, width / 2 + 0.008f}, {0, width / 2 + 0.03f}}}, 7, Shading::Flat);
    return {{{mesh.Build(), MattPaint()}}, center, radius, width};
}

void AddWheels(TrafficArt& art, MeshBuilder& body, const Layout& layout) {
    const float radius = layout.wheelRadius;
    if (layout.hasOneFrontWheel) art.wheels.push_back(Wheel(radius, {0, radius, layout.frontAxle}));
    for (const float axle : {layout.frontAxle, layout.rearAxle}) {
        // The front axle is recognised by its sign, so for such a vehicle it must lie ahead of the
        // origin and the rear one must not. The single wheel gets no arch.
        if (layout.hasOneFrontWheel && axle > 0) continue;
        for (const float side : {-1.0f, 1.0f})
            art.wheels.push_back(Wheel(radius, {side * layout.halfTrack, radius, axle}));
        MeshBuilder::Ring arch;
        // Seven points from 195 to -15 degrees, from low behind the wheel over the top to low in
        // front. The arch must lie between the body's side and the tyre's outer face: on the
        // saloon these are at 0.86, 0.868 and 0.879.
        for (float degrees = 195; degrees > -20; degrees -= 35) {
            arch.push_back(Vec3{layout.halfTrack + radius * 0.275f, radius, axle} +
                           Euler(-degrees, 0, 0) * kForward * radius * 1.22f);
        }
        body.Mirrored([&] { body.Paint(Hex(0x0E0F12)).Polygon(arch); });
    }
}

/// Draws a vehicle's lenses, one layer of them: dark on the body, or lit a little further out.
struct Lenses {
    // Held by reference, so the layout must outlive the lenses.
    const Layout& layout;
    // Both the distance from the body and the growth of the panels, so a higher layer also covers
    // the edges of a lower one: a lamp of 0.3 is drawn 0.29 wide at a lift of 0.01 and 0.315 at
    // 0.035.
    float lift;

    void AddHead(MeshBuilder& mesh, Color color) const { AddPair(mesh.Paint(color), layout.headLamp, 1); }
    void AddTail(MeshBuilder& mesh, Color color) const { AddPair(mesh.Paint(color), layout.tailLamp, -1); }
    void AddIndicators(MeshBuilder& mesh, Color color, float side) const {
        for (const Vec3 lamp : {layout.headLamp, layout.tailLamp}) {
            // The panel begins 0.005 beyond the lamp's outer edge, before `lift` widens it. It is
            // not mirrored, because left and right flash separately.
            const Vec3 center{side * (lamp.x + layout.lampWidth / 2 + 0.055f), lamp.y, lamp.z + Sign(lamp.z) * lift};
            AddEndPanel(mesh.Paint(color), center, Vec2{0.1f, 0.14f} + lift, Sign(lamp.z));
        }
    }

private:
    void AddPair(MeshBuilder& mesh, Vec3 lamp, float facing) const {
        mesh.Mirrored([&] {
            AddEndPanel(mesh, lamp + kForward * facing * lift, Vec2{layout.lampWidth - 0.02f, 0.14f} + lift, facing);
        });
    }
};

Surface PoolOfLight(float front) {
    MeshBuilder mesh;
    // Lies just above the road, from 0.6 behind the vehicle's front to 7 ahead of it. The mesh
    // depends on the vehicle, but the cached material is shared by them all.
    mesh.Paint(Hex(0xFFE9B0, 0.4f))
        .Quad({-1.6f, 0.05f, front - 0.6f}, {-2, 0.05f, front + 7}, {2, 0.05f, front + 7}, {1.6f, 0.05f, front - 0.6f});
    return {mesh.Build(), Cached("headlamp pool", [] {
                return MakeMaterial({.name = "Headlamp pool",
                                     .shader = shaders::kUnlit,
                                     .texture = SoftSpot(),
                                     .blend = Blend::Additive,
                                     .decalLevel = 2});
            })};
}

void AddLamps(TrafficArt& art, MeshBuilder& body, const Layout& layout) {
    const Lenses dark{layout, 0.01f};
    dark.AddHead(body, Hex(0xEDF2F5));
    dark.AddTail(body, Hex(0x8E1418));
    for (const float side : {-1.0f, 1.0f}) dark.AddIndicators(body, Hex(0xB8701A), side);

    // One builder serves the four lit meshes in turn, which relies on Build leaving it empty. The
    // lifts rise from 0.02 through 0.035 to 0.045, so brake lights cover the night tail lamps.
    MeshBuilder mesh;
    const Lenses night{layout, 0.02f};
    night.AddHead(mesh, Hex(0xFFF8D8));
    night.AddTail(mesh, Hex(0xC41A1A));
    art.nightLamps = {{mesh.Build(), GlowPaint()}, PoolOfLight(layout.headLamp.z)};

    Lenses{layout, 0.035f}.AddTail(mesh, Hex(0xFF3A2A));
    art.brakeLights = {{mesh.Build(), GlowPaint()}};
    const Lenses flashing{layout, 0.045f};
    flashing.AddIndicators(mesh, Hex(0xFFC02A), -1);
    art.leftIndicator = {{mesh.Build(), GlowPaint()}};
    flashing.AddIndicators(mesh, Hex(0xFFC02A), 1);
    art.rightIndicator = {{mesh.Build(), GlowPaint()}};
}

TrafficArt Build(TrafficKind kind, Color paint) {
    // Indexed by the value of `kind`, so the order must match the enumeration; `at` throws for a
    // value past the end.
    constexpr std::array kBodies{Hatchback, Saloon, Van, Lorry, ThreeWheeler};
    TrafficArt art;
    MeshBuilder body;
    const Layout layout = kBodies.at(static_cast<size_t>(kind))(body, paint);
    AddWheels(art, body, layout);
    AddLamps(art, body, layout);
    art.body = {{body.Build(), GlossPaint()}};

    art.collisionBox = BoundsOf(art.body);
    // The width is taken from the tyres, so the wing mirrors do not count: on the saloon it is
    // 0.78 + 0.099 = 0.879 to either side. The bottom is raised to the axles, clear of the road.
    // The shadow uses these corners and so has to follow.
    art.collisionBox.max.x = layout.halfTrack + art.wheels[0].width / 2;
    art.collisionBox.min.x = -art.collisionBox.max.x;
    art.collisionBox.min.y = layout.wheelRadius;
    art.shadow = ContactShadow({ToPlan(art.collisionBox.min), ToPlan(art.collisionBox.max)}, 0.5f);
    return art;
}

}  // namespace

const TrafficArt& TrafficVehicle(TrafficKind kind, int color) {
    // Wraps round, so colours 2 and 12 share a paint and, as the key uses the reduced number, one
    // cached vehicle. The unsigned cast keeps the index in range for negative numbers too.
    const size_t paint = static_cast<size_t>(color) % kPaints.size();
    return *Cached(fmt::format("traffic {} {}", static_cast<int>(kind), paint),
                   [&] { return std::make_shared<const TrafficArt>(Build(kind, Hex(kPaints[paint]))); });
}

Model ParkedVehicle(TrafficKind kind, int color) {
    const TrafficArt& art = TrafficVehicle(kind, color);
    // A copy, so that merging the wheels leaves the cached art as it is. Each wheel is modelled
    // about its own centre and has to be moved into place. Lit lamps and the shadow are not
    // included.
    Model whole = art.body;
    for (const WheelArt& wheel : art.wheels) Merge(whole, wheel.model, {wheel.center});
    return whole;
}

}  // namespace busline::art
