/*
 * Builds the driver's surroundings and the driver himself. BuildCab settles the eye point and the
 * steering wheel's mount first, because the steering column is then drawn from that mount. The
 * wheel, the wipers and the rain layer stay models of their own, while dashboard, seat and driver
 * share one mesh that joins the bus's interior. Positions hang on the design's dash point, eye
 * point and shell, so they follow its measurements. In shell coordinates s runs against x:
 * positive s is the side of negative x.
 */
#include "art/bus/body/pieces.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr Color kDash = Hex(0x39404C);
constexpr Color kWood = Hex(0x9A5A2A);
// InstrumentPanel uses this too and stands 0.1 behind the face it gives, so the panel moves along
// when the shelf is made deeper.
constexpr float kDashDepth = 0.52f;

/// A shelf that follows the windscreen and drops to the floor in a straight face.
void AddDashboard(MeshBuilder& mesh, const BusDesign& design) {
    const Shell& shell = design.shell;
    const Vec3 dash = design.Dash();
    const float face = dash.z - kDashDepth;
    const float wall = shell.shape.halfWidth - Shell::kThickness;
    MeshBuilder::Ring top{{wall, dash.y, face}, {-wall, dash.y, face}};
    // The ring so far ends at -x, so s is negated to begin the curve on that side and come round
    // the glass to +x. Otherwise the outline would cross itself.
    for (const float s : shell.Bends(-shell.FrontCornerEnd(), shell.FrontCornerEnd())) {
        const Vec3 point = shell.At({-s, dash.y}, -0.03f);
        if (point.z > face) top.push_back(point);
    }
    mesh.Paint(kDash).Polygon(top);
    // In low and high, x is an offset in z from the face and y an offset from the dash's height.
    // The bands join end to end, so a shared corner such as {-0.08f, -0.2f} has to change in both.
    const auto band = [&](Color color, Vec2 low, Vec2 high) {
        mesh.Paint(color).Quad({-wall, dash.y + low.y, face + low.x}, {-wall, dash.y + high.y, face + high.x},
                               {wall, dash.y + high.y, face + high.x}, {wall, dash.y + low.y, face + low.x});
    };
    band(kDash.Shaded(1.2f), {-0.05f, -0.04f}, {0, 0});
    band(kWood, {-0.08f, -0.2f}, {-0.05f, -0.04f});
    band(kChrome, {-0.08f, -0.215f}, {-0.08f, -0.2f});
    band(kDash.Shaded(0.7f), {0, design.floor - dash.y}, {-0.08f, -0.215f});

    mesh.Paint(kRubber);
    for (float x = -0.9f; x < 0.3f; x += 0.06f) {
        const Vec3 slot{x, dash.y + 0.003f, face + 0.14f};
        mesh.Quad(slot, slot + Vec3{0, 0, 0.1f}, slot + Vec3{0.03f, 0, 0.1f}, slot + Vec3{0.03f, 0, 0});
    }

    // The placement holds while this object lives, here to the end of the function, so the boxes
    // and knobs below use the fascia's tilted frame.
    const auto fascia = mesh.At({0, dash.y - 0.12f, face - 0.07f}, Euler(10, 0, 0));
    mesh.Paint(kRubber).Box({0.02f, 0, 0}, {0.3f, 0.1f, 0.03f}).Box({-0.62f, 0, 0}, {0.42f, 0.11f, 0.012f});
    mesh.Paint(Hex(0x62E6B0)).Box({0.02f, 0.015f, -0.012f}, {0.16f, 0.035f, 0.012f});
    float x = -0.32f;
    for (const Color knob : {Hex(0xE5484D), kHandrail, kChrome}) {
        mesh.Paint(knob).Box({x, 0, -0.01f}, {0.035f, 0.055f, 0.03f});
        x += 0.055f;
    }
}

void AddDriversPlace(MeshBuilder& mesh, const BusDesign& design, const Pose& wheel) {
    {
        const auto at = mesh.At(InstrumentPanel(design));
        // Half its depth is 0.07, so its front stops at z = -0.005 and the panel's own plane stays
        // just clear of it.
        mesh.Paint(kDash.Shaded(0.75f)).BevelledBox({0, 0, -0.075f}, {0.66f, 0.29f, 0.14f}, 0.035f);
    }
    // Both ends are taken along the wheel's own y, so the column stays in line with the hub
    // however the mount is tilted.
    mesh.Paint(kRubber).Pipe({wheel.TransformPoint({0, -0.7f, 0}), wheel.TransformPoint({0, -0.03f, 0})}, 0.04f, 6);
    const Vec3 eye = design.DriverEye();
    const Vec3 knob{eye.x - 0.48f, design.floor + 0.5f, eye.z + 0.5f};
    mesh.Ellipsoid(knob, Vec3{0.035f}, 6).Paint(kChrome).Pipe({{knob.x, design.floor, knob.z + 0.2f}, knob}, 0.012f);
    mesh.Paint(kRubber).Box({eye.x, design.floor + 0.15f, eye.z}, {0.5f, 0.3f, 0.5f});
    mesh.Paint(kWood).BevelledBox({eye.x, design.floor + 0.58f, eye.z - 0.24f}, {0.52f, 0.66f, 0.12f}, 0.04f);

    const Vec3 mirror = design.shell.At({0, design.windowTop - 0.05f}, -0.16f);
    mesh.Paint(kRubber).Box(mirror, {0.36f, 0.11f, 0.03f}).Pipe({mirror, mirror + Vec3{0, 0.14f, 0.12f}}, 0.01f);
    AddMirrorGlass(mesh, mirror - kForward * 0.018f, {0.33f, 0.085f});

    const auto visor = mesh.At(design.shell.At({-eye.x, design.windowTop + 0.03f}, -0.13f), Euler(40, 6, 0));
    mesh.Paint(kWood.Shaded(0.8f)).BevelledBox(Vec3{0}, {0.52f, 0.16f, 0.03f}, 0.012f);
    mesh.Paint(Hex(0xF3EEDF)).Box({0.1f, -0.01f, -0.014f}, {0.12f, 0.09f, 0.01f});
}

/// The head is round the camera's place and the rest is below its view, so he shows only from outside.
void AddDriver(MeshBuilder& mesh, const BusDesign& design) {
    const auto at = mesh.At(design.DriverEye() - kForward * 0.06f);
    mesh.Paint(Hex(0xB57A4E)).Ellipsoid(Vec3{0}, {0.1f, 0.125f, 0.11f}, 6);
    mesh.Paint(Hex(0x17130F)).Ellipsoid({0, 0.05f, -0.025f}, {0.108f, 0.095f, 0.11f}, 6);
    mesh.Paint(Hex(0xF2F0E6)).BevelledBox({0, -0.42f, -0.02f}, {0.44f, 0.58f, 0.22f}, 0.07f);
    const float floor = design.floor - design.DriverEye().y;
    mesh.Mirrored([&] {
        mesh.Paint(Hex(0x2B3550)).Pipe({{0.1f, -0.7f, -0.04f}, {0.13f, -0.68f, 0.44f}, {0.13f, floor, 0.58f}}, 0.08f);
        mesh.Paint(Hex(0xB57A4E)).Pipe({{0.22f, -0.24f, 0}, {0.27f, -0.52f, 0.12f}, {0.16f, -0.58f, 0.46f}}, 0.045f);
    });
}

PivotArt SteeringWheel(const Pose& mount) {
    constexpr float kRadius = 0.235f;
    constexpr int kSides = 20;
    MeshBuilder mesh;
    // The profile is a diamond in radius and height; its fifth point repeats the first to close
    // the rim.
    mesh.Paint(Hex(0x24262C))
        .Lathe(std::array<Vec2, 5>{{{kRadius, -0.019f},
                                    {kRadius + 0.019f, 0},
                                    {kRadius, 0.019f},
                                    {kRadius - 0.019f, 0},
                                    {kRadius, -0.019f}}},
               kSides);
    mesh.Tube({0, -0.06f, 0}, {0, -0.005f, 0}, 0.07f, 0.06f, 10);
    mesh.Paint(kHandrail).Tube({0, -0.01f, 0}, {0, 0, 0}, 0.026f, 0.022f, 12);
    for (const float yaw : {100.0f, 180.0f, 260.0f}) {
        const auto spoke = mesh.At(Vec3{0}, Euler(-8, yaw, 0));
        // Centred at half the radius, the spoke reaches from the axis to the rim. The 8 degree
        // tilt lifts its outer end by about 0.033, which cancels the drop here and brings it level
        // with the rim.
        mesh.Paint(kSteel.Shaded(0.7f)).Box({0, -0.033f, kRadius / 2}, {0.028f, 0.012f, kRadius});
    }
    return {{{mesh.Build(), GlossPaint()}}, mount};
}

/// The arm lies along z. The mount's y points the way it parks and its -z up the glass.
PivotArt Wiper(const BusDesign& design, float s) {
    const Shell& shell = design.shell;
    // The blade must fit the glass: the nose bus has 0.82 of height, which gives 0.7, while the
    // taller screens get the full 0.74.
    const float length = std::min(0.74f, design.Windscreen().Size().y - 0.12f);
    const Vec3 foot = shell.At({s, design.windscreenBottom + 0.03f}, 0.055f);
    const Vec3 upGlass = shell.At({s, design.windscreenBottom + length}, 0.055f) - foot;
    const Vec3 parked = shell.At({s + length * 0.8f, design.windscreenBottom + 0.03f}, 0.055f) - foot;
    MeshBuilder mesh;
    mesh.Paint(kRubber).Box({0, 0, length * 0.3f}, {0.012f, 0.012f, length * 0.6f});
    mesh.Box({0, 0.008f, length * 0.68f}, {0.024f, 0.02f, length * 0.64f}).Box(Vec3{0}, {0.1f, 0.04f, 0.04f});
    return {{{mesh.Build(), MattPaint()}}, {foot, LookRotation(-upGlass, parked)}};
}

TexturePtr Raindrops() {
    return Cached("windscreen raindrops", [] {
        constexpr int kSize = 256;
        Bitmap bitmap(kSize, kSize, kWhite.WithAlpha(0));
        Rng rng(7);
        for (int i = 0; i < 70; ++i) {
            // A trail starts up to 28 above its drop, so keeping drops at 30 or more leaves it
            // inside the bitmap, uncut at the tile's edge.
            const Vec2 drop{rng.Range(6, kSize - 6), rng.Range(30, kSize - 6)};
            const float radius = rng.Range(1.2f, 3.2f);
            if (rng.Chance(0.3f))
                DrawLine(bitmap, drop - Vec2{0, rng.Range(10, 28)}, drop, radius * 0.6f, Hex(0xD5E6F2, 0.35f));
            FillCircle(bitmap, drop, radius, Hex(0xB4CBDD, 0.7f));
            FillCircle(bitmap, drop + radius * 0.3f, radius * 0.4f, kWhite);
        }
        return MakeTexture(std::move(bitmap));
    });
}

Model WindscreenOverlay(const BusDesign& design) {
    constexpr float kTile = 0.7f;
    MeshBuilder mesh;
    design.shell.AddPatch(mesh.Uv({{0, 0}, design.Windscreen().Size() / kTile}), design.Windscreen(), -0.02f);
    // The patch faces outward like the shell, so it is turned inside out to be seen from the
    // driver's place. With zero alpha it starts invisible.
    return {{std::make_shared<const Mesh>(InsideOut(mesh.Data())), MakeMaterial({.name = "Windscreen overlay",
                                                                                 .shader = shaders::kUnlit,
                                                                                 .color = kWhite.WithAlpha(0),
                                                                                 .texture = Raindrops(),
                                                                                 .blend = Blend::Alpha})}};
}

}  // namespace

void AddMirrorGlass(MeshBuilder& mesh, Vec3 center, Vec2 size) {
    // What a mirror shows: the road behind, narrowing between its verges to a hazy horizon under the sky.
    constexpr std::array kRows{-0.5f, -0.08f, 0.0f, 0.1f, 0.5f};
    constexpr std::array kAbove{Hex(0xC4D0D4), Hex(0xDCEBF2), Hex(0x7DB8E8)};
    constexpr Color kRoad = Hex(0x4E545E);
    constexpr Color kVerge = Hex(0x7A9A60);
    constexpr int kColumns = 6;
    std::vector<MeshBuilder::Ring> rows;
    for (const float y : kRows) {
        // Half the road's width as a share of the glass: 0.32 at the bottom, about 0.085 at y =
        // -0.08, and 0.04 from the horizon up.
        const float road = y < 0 ? Lerp(0.32f, 0.04f, (y + 0.5f) / 0.5f) : 0.04f;
        MeshBuilder::Ring& row = rows.emplace_back();
        for (const float x : {-0.5f, -road - 0.04f, -road, road, road + 0.04f, 0.5f}) {
            row.push_back(center + Vec3{size * Vec2{x, y}, 0});
        }
    }
    const size_t first = mesh.VertexCount();
    mesh.Skin(rows, false, Shading::Smooth);
    int index = 0;
    // Colours go by place in the grid, so this needs one vertex for each point, in the order the
    // rows were filled. Index 14 is row 2, column 2, and takes the first colour of kAbove.
    mesh.Edit(first, [&](Vertex& vertex) {
        const int row = index / kColumns, column = index % kColumns;
        ++index;
        const bool isRoad = column == 2 || column == 3;
        vertex.color = Pack(row < 2 ? (isRoad ? kRoad : kVerge) : kAbove.at(row - 2));
    });
}

// The half turn faces it backward and the tilt tips it up towards the eye. On the route bus it
// lies at (0.64, 1.62, 4.38).
Pose InstrumentPanel(const BusDesign& design) {
    return {design.Dash() + Vec3{BusDesign::kDriverX, 0, -kDashDepth - 0.1f}, Euler(-34, 180, 0)};
}

void BuildCab(const BusDesign& design, BusArt& bus) {
    bus.driverEye = design.DriverEye();
    bus.steeringWheel = SteeringWheel({bus.driverEye + Vec3{0, -0.46f, 0.62f}, Euler(-38, 0, 0)});
    // Both park towards larger s. At a length of 0.74 the one at -0.8 ends by -0.06, short of the
    // other's foot at 0.16.
    bus.wipers = {Wiper(design, 0.16f), Wiper(design, -0.8f)};
    bus.windscreenOverlay = WindscreenOverlay(design);

    MeshBuilder mesh;
    AddDashboard(mesh, design);
    AddDriversPlace(mesh, design, bus.steeringWheel.mount);
    AddDriver(mesh, design);
    Merge(bus.interior, {{mesh.Build(), MattPaint()}});
}

}  // namespace busline::art
