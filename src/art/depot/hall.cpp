/*
 * Builds the hall round the bus and the floor beneath it. Most helpers write to two meshes, `lit`
 * for surfaces shaded by the scene's light and `glow` for those that keep their own brightness.
 * `DepotHall` and `DepotFloor` each fill such a pair and then give every mesh its material. The
 * plan is a square reaching `kDepotReach` from the origin each way and divided into bays, so
 * walls, columns and vault line up through `BayEdge`.
 */
#include "art/depot/pieces.h"
#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"
#include "engine/text/paint_text.h"

namespace busline::art {
namespace {

constexpr float kEave = 7;
constexpr float kVault = 7.5f;
constexpr int kBays = 5;
constexpr float kBay = 2 * kDepotReach / kBays;
constexpr int kArchSteps = 14;
/// The roller door's bay.
constexpr int kDoorBay = 2;
/// The first bay of the back wall that the menu's camera sees whole at 4:3, where the depot's name hangs.
constexpr int kBoardBay = 3;

constexpr Color kPlaster = Hex(0xFBE9C4);
constexpr Color kTeal = Hex(0x14808A);
constexpr Color kGold = Hex(0xF3CB47);
constexpr Color kNavy = Hex(0x14213D);

// Takes 0 to `kBays`: bay i lies between edges i and i + 1, and edge 5 is the far wall.
float BayEdge(int index) { return -kDepotReach + kBay * static_cast<float>(index); }

/// From the left eave over to the right.
MeshBuilder::Ring Arch(float z, float inset = 0) {
    // Half an ellipse standing on the eaves, with 15 points for its 14 steps. At step 7 the sine
    // is 1, so the crown is at 7 + 7.5 = 14.5 m. `inset` shortens both half axes.
    MeshBuilder::Ring arch;
    for (int i = 0; i <= kArchSteps; ++i) {
        const float angle = kPi * static_cast<float>(i) / kArchSteps;
        arch.emplace_back(-(kDepotReach - inset) * std::cos(angle), kEave + (kVault - inset) * std::sin(angle), z);
    }
    return arch;
}

void AddVault(MeshBuilder& lit, MeshBuilder& glow) {
    for (int bay = 0; bay < kBays; ++bay) {
        const MeshBuilder::Ring near = Arch(BayEdge(bay + 1)), far = Arch(BayEdge(bay));
        for (int i = 0; i < kArchSteps; ++i) {
            // Strips 4 and 9 of the 14 mirror each other across the crown.
            const bool isSkylight = i == 4 || i == kArchSteps - 5;
            glow.Paint(isSkylight ? Hex(0xE6F6FF) : Hex(0xE2CFA8).Shaded(i % 2 == 0 ? 1 : 0.92f));
            // The order of the corners turns the faces inwards, to be seen from the floor.
            glow.Quad(near[i], far[i], far[i + 1], near[i + 1]);
        }
    }
    // Five bays need six ribs. The small inset hangs them just under the vault.
    for (int rib = 0; rib <= kBays; ++rib) lit.Paint(kTeal).Pipe(Arch(BayEdge(rib), 0.1f), 0.28f);
}

void AddColumn(MeshBuilder& mesh, Vec3 foot) {
    // Boxes are placed by their centre, so half the height lifts the shaft onto its foot. The
    // casings below are slightly wider than the shaft, so no two faces coincide.
    mesh.Paint(kPlaster).Box(foot + kUp * kEave / 2.0f, {0.8f, kEave, 0.8f});
    mesh.Paint(kTeal)
        .Box(foot + kUp * 0.8f, {0.96f, 1.6f, 0.96f})
        .Box(foot + kUp * (kEave - 0.95f), {1.05f, 0.2f, 1.05f});
    // Spans 1.6 to 1.76 m, level with the gold band of the back wall.
    mesh.Paint(kGold).Box(foot + kUp * 1.68f, {1, 0.16f, 1});
}

void AddBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    constexpr std::array kFlags{Hex(0xE5484D), kGold, Hex(0x33B3FF), Hex(0xFFFFFF), Hex(0x24C747), Hex(0xFF8A24)};
    constexpr int kCount = 14;
    // A point along the string, which sags by a sine: nothing at the ends, 0.8 m in the middle, at
    // flag 7.
    const auto at = [&](float flag) {
        return Lerp(from, to, flag / kCount) - kUp * 0.8f * std::sin(kPi * flag / kCount);
    };
    for (int i = 0; i < kCount; ++i) {
        const auto flag = static_cast<float>(i);
        // A flag takes up 0.9 of its step, which leaves a gap before the next.
        const Vec3 left = at(flag), right = at(flag + 0.9f), tip = at(flag + 0.45f) - kUp * 0.55f;
        // The second triangle has the opposite winding, so that the flag shows from both sides.
        mesh.Paint(kFlags[i % kFlags.size()].Shaded(0.92f)).Triangle(left, right, tip).Triangle(right, left, tip);
    }
}

void AddLamp(MeshBuilder& lit, MeshBuilder& glow, Vec3 bracket, Vec3 reach) {
    // `reach` leads from the bracket to above the shade, which hangs half a metre lower.
    const Vec3 shade = bracket + reach - kUp * 0.5f;
    lit.Paint(kNavy).Pipe({bracket, bracket + reach * 0.85f + kUp * 0.1f, shade}, 0.04f);
    lit.Tube(shade - kUp * 0.3f, shade, 0.48f, 0.08f, 8);
    // Centred 2 cm below the shade's rim, so the bulb shows from beneath.
    glow.Paint(Hex(0xFFF2BE)).Ellipsoid(shade - kUp * 0.32f, {0.28f, 0.17f, 0.28f}, 6);
}

/// One open side, along x at z = `kDepotReach`. A gateway has no low wall.
void AddArcade(MeshBuilder& lit, MeshBuilder& glow, bool isGateway) {
    lit.Paint(kTeal).Box({0, kEave - 0.3f, kDepotReach}, {2 * kDepotReach + 1, 1.1f, 0.9f});
    lit.Paint(kGold).Box({0, kEave - 0.55f, kDepotReach}, {2 * kDepotReach + 1, 0.14f, 0.94f});
    for (int bay = 0; bay < kBays; ++bay) {
        const Vec3 left{BayEdge(bay), 0, kDepotReach}, right{BayEdge(bay + 1), 0, kDepotReach};
        // Sets only the left column of each bay and leaves the far corner out. The next side or
        // the back wall supplies that one, so each corner of the hall gets a single column.
        AddColumn(lit, left);
        AddBunting(glow, left + Vec3{0, kEave - 1, -0.55f}, right + Vec3{0, kEave - 1, -0.55f});
        // Corner columns carry no lamp.
        if (bay > 0) AddLamp(lit, glow, left + Vec3{0, 4.9f, -0.4f}, {0, 0, -1});
        if (isGateway) continue;
        const Vec3 middle = (left + right) / 2.0f;
        lit.Paint(kPlaster).Box(middle + kUp * 0.3f, {kBay, 0.6f, 0.4f});
        lit.Paint(Hex(0xC8643C)).Box(middle + kUp * 0.65f, {kBay, 0.1f, 0.55f});
    }
}

/// Fills the gable over the back wall.
void AddSunMural(MeshBuilder& mesh) {
    const MeshBuilder::Ring rim = Arch(0.2f - kDepotReach);
    const Vec3 sun{0, kEave, rim[0].z};
    // Moves a point of the rim towards the sun until it is 2.8 m from its centre, which gives the
    // edge of the disc.
    const auto disc = [&](Vec3 point) { return sun + Normalized(point - sun) * 2.8f; };
    for (int i = 0; i < kArchSteps; ++i) {
        // Each step of the arch gives one ray outside the disc and one wedge within it. All points
        // share the same z, so the mural is flat.
        mesh.Paint(i % 2 == 0 ? Hex(0xF7B24A) : kPlaster).Quad(disc(rim[i + 1]), rim[i + 1], rim[i], disc(rim[i]));
        mesh.Paint(Hex(0xE8542C)).Triangle(sun, disc(rim[i + 1]), disc(rim[i]));
    }
    // Covers the seam at eave height between wall and gable.
    mesh.Paint(kTeal).Box(sun, {2 * kDepotReach, 0.4f, 0.3f});
}

void AddBackWall(MeshBuilder& lit, MeshBuilder& glow) {
    const float z = -kDepotReach;
    // Turns a bottom and a top into a centred box. The three calls below meet at 1.6 and 1.76, so
    // the wall has no gaps.
    const auto band = [&](Color color, float bottom, float top) {
        lit.Paint(color).Box({0, (bottom + top) / 2, z}, {2 * kDepotReach, top - bottom, 0.4f});
    };
    band(kTeal, 0, 1.6f);
    band(kGold, 1.6f, 1.76f);
    band(kPlaster, 1.76f, kEave);
    AddSunMural(lit);
    for (int bay = 0; bay < kBays; ++bay) {
        if (bay != kBoardBay)
            AddBunting(glow, {BayEdge(bay), kEave - 0.4f, z + 0.7f}, {BayEdge(bay + 1), kEave - 0.4f, z + 0.7f});
        // Uses the right edge of each bay, as the arcade on the left has already set the first
        // corner.
        AddColumn(lit, {BayEdge(bay + 1), 0, z + 0.1f});
        if (bay > 0) AddLamp(lit, glow, {BayEdge(bay), 4.9f, z + 0.5f}, {0, 0, 1});
        // The door and the name board take the place of windows in their bays.
        if (bay == kDoorBay || bay == kBoardBay) continue;
        const Vec3 window{BayEdge(bay) + kBay / 2, 4.3f, z + 0.22f};
        lit.Paint(kTeal).Box(window, {5.1f, 1.9f, 0.1f});
        for (int pane = 0; pane < 8; ++pane) {
            // Two rows of four panes, centred on the window: the columns lie at -1.83, -0.61, 0.61
            // and 1.83. Panes 1.1 m wide at a spacing of 1.22 leave bars of 12 cm.
            const Vec3 offset{static_cast<float>(pane % 4) * 1.22f - 1.83f, pane < 4 ? 0.43f : -0.43f, 0.03f};
            glow.Paint(pane < 4 ? Hex(0x9AD4F5) : Hex(0xCDEBF7)).Box(window + offset, {1.1f, 0.74f, 0.1f});
        }
    }
}

Surface NameBoard() {
    // The bitmap is 8 to 3, as is the board of 6 by 2.25 m. Change both together, or the lettering
    // is stretched.
    Bitmap board(768, 288, kGold);
    FillRect(board, {{10, 10}, {758, 278}}, kNavy, 18);
    PaintText(board, "BUSLINE DEPOT", {{36, 26}, {732, 150}}, kGold,
              {.weight = Weight::Heavy, .size = 84, .wraps = false});
    PaintText(board, "මධ්‍යම බස් ඩිපෝව", {{36, 140}, {732, 264}}, kWhite,
              {.weight = Weight::Bold, .size = 76, .wraps = false});
    // Hung on the eave beam, clear of the columns' caps and above the roof of the bus in front of it.
    constexpr Vec2 kHalfSize{3, 1.125f};
    // The board reaches from 5 to 7.25 m above the floor.
    constexpr float kMiddle = 6.125f;
    const float x = BayEdge(kBoardBay) + kBay / 2;
    const float z = -kDepotReach + 0.5f;
    MeshBuilder mesh;
    mesh.Quad({x + kHalfSize.x, kMiddle - kHalfSize.y, z}, {x + kHalfSize.x, kMiddle + kHalfSize.y, z},
              {x - kHalfSize.x, kMiddle + kHalfSize.y, z}, {x - kHalfSize.x, kMiddle - kHalfSize.y, z});
    return {mesh.Build(), MakeMaterial({.name = "Depot board",
                                        .shader = shaders::kUnlit,
                                        .texture = MakeTexture(std::move(board), {.wrap = Wrap::Clamp})})};
}

TexturePtr Slabs() {
    Bitmap slab(256, 256, Grey(0.94f));
    Mottle(slab, 0.07f, 4, 5);
    // Joints are drawn along two edges only. The texture repeats, so the neighbouring slabs supply
    // the other two.
    FillRect(slab, {{0, 0}, {256, 2}}, Grey(0.72f));
    FillRect(slab, {{0, 0}, {2, 256}}, Grey(0.72f));
    return MakeTexture(std::move(slab));
}

void AddTurntable(MeshBuilder& lit, MeshBuilder& glow) {
    constexpr int kSides = 48;
    constexpr float kRadius = 6.6f;
    // Draws one of the 48 sides of a ring. Neighbouring rings share their radii and all lie at one
    // height, so an overlap would flicker.
    const auto ring = [](MeshBuilder& mesh, int side, float inner, float outer) {
        const auto at = [](int step, float radius) {
            return Yaw(360.0f * static_cast<float>(step) / kSides) * Vec3{0, 0.015f, radius};
        };
        mesh.Quad(at(side, inner), at(side, outer), at(side + 1, outer), at(side + 1, inner));
    };
    for (int side = 0; side < kSides; ++side) {
        // Planked in rings round a hub: the platform reads as a machine that turns.
        const float plank = side / 4 % 2 == 0 ? 1 : 0.93f;
        // With an inner radius of 0 the quad narrows to a triangle.
        ring(lit.Paint(Hex(0x3A485E)), side, 0, 0.9f);
        ring(lit.Paint(Hex(0x5A6A84)), side, 0.9f, 1.1f);
        ring(lit.Paint(Hex(0x47566E).Shaded(plank * 0.94f)), side, 1.1f, 2.9f);
        ring(lit.Paint(Hex(0x5A6A84)), side, 2.9f, 3.0f);
        ring(lit.Paint(Hex(0x47566E).Shaded(plank)), side, 3.0f, 5.0f);
        ring(lit.Paint(Hex(0x5A6A84)), side, 5.0f, 5.1f);
        ring(lit.Paint(Hex(0x47566E).Shaded(plank * 0.97f)), side, 5.1f, kRadius);
        ring(glow.Paint(Hex(0xBFF0FF)), side, kRadius, kRadius + 0.1f);
        ring(lit.Paint(kNavy), side, kRadius + 0.1f, kRadius + 0.3f);
        // Alternates at every side, so the warning stripes are 7.5 degrees wide.
        ring(lit.Paint(side % 2 == 0 ? kGold : kNavy), side, kRadius + 0.3f, kRadius + 0.7f);
    }
}

void AddFloorLines(MeshBuilder& mesh) {
    const auto line = [&](Vec2 low, Vec2 high) {
        // Slightly below the turntable's 0.015, yet clear of the floor.
        constexpr float kY = 0.012f;
        mesh.Quad({low.x, kY, low.y}, {low.x, kY, high.y}, {high.x, kY, high.y}, {high.x, kY, low.y});
    };
    // Everything inside is drawn on both sides of x = 0, so the cross line starting at 0 becomes
    // one line of full width.
    mesh.Mirrored([&] {
        mesh.Paint(kGold);
        line({15, -15}, {15.2f, kDepotReach});
        line({0, -15.2f}, {15.2f, -15});
        mesh.Paint(kWhite);
        // The dashes start just outside the turntable, whose rim ends at 7.3 m. Each is 1.4 m
        // long, with a gap of 1 m.
        for (float z = 7.6f; z < kDepotReach; z += 2.4f) line({2.4f, z}, {2.56f, z + 1.4f});
    });
}

}  // namespace

Model DepotFloor() {
    constexpr int kSlabs = 10;
    std::vector<MeshBuilder::Ring> rows(kSlabs + 1);
    for (int z = 0; z <= kSlabs; ++z) {
        // Maps 0 to 10 onto the full width of the hall, with 5 at the origin.
        for (int x = 0; x <= kSlabs; ++x)
            rows[z].push_back(FromPlan((Vec2(x, z) * 2.0f / float{kSlabs} - 1.0f) * kDepotReach));
    }
    MeshBuilder floor;
    // The coordinates run to 10 each way, so that the slab texture repeats once per cell.
    floor.Uv({{0, 0}, Vec2{kSlabs}}).Skin(rows, false, Shading::Smooth);
    floor.Edit(0, [](Vertex& vertex) {
        // Fades from a warm tone within 7 m of the bus to a cool grey at 24 m. The colour is set
        // per vertex, so it is only as fine as the grid.
        vertex.color = Pack(Lerp(Hex(0xC9C2B4), Hex(0x777C88), InverseLerp(7, 24, Length(vertex.position))));
    });

    MeshBuilder paint;
    MeshBuilder glow;
    AddTurntable(paint, glow);
    AddFloorLines(paint);
    return {{floor.Build(), MakeMaterial({.name = "Depot floor", .texture = Slabs()})},
            {paint.Build(), MakeMaterial({.name = "Depot floor paint", .decalLevel = 1})},
            {glow.Build(), MakeMaterial({.name = "Turntable light", .shader = shaders::kUnlit, .decalLevel = 1})}};
}

Model DepotHall() {
    MeshBuilder lit;
    MeshBuilder glow;
    AddVault(lit, glow);
    AddBackWall(lit, glow);
    for (const float yaw : {-90.0f, 0.0f, 90.0f}) {
        // Both turns have to be held in named variables, so that they last while the arcade is
        // added.
        const auto litSide = lit.At(Vec3{0}, Yaw(yaw));
        const auto glowSide = glow.At(Vec3{0}, Yaw(yaw));
        // Only the side at positive z is a gateway, and so has no low wall.
        AddArcade(lit, glow, yaw == 0);
    }
    return {{lit.Build(), MattPaint()}, {glow.Build(), GlowPaint()}, NameBoard()};
}

}  // namespace busline::art
