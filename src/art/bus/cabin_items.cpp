/*
 * Makes four ornaments for a bus, each fitted to the windows, dashboard or walls of the design it
 * is given. A table pairs an item's id with its builder, and the two public functions look it up
 * by the item's number.
 */
#include "art/bus/cabin_items.h"

#include "art/bus/body/pieces.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr Color kGold = Hex(0xF6C443);
// A lift that passes through the wall and 0.035 beyond, -0.075 in all.
constexpr float kInside = -Shell::kThickness - 0.035f;

Model Curtains(const BusDesign& design) {
    constexpr Color kVelvet = Hex(0xE0203A);
    MeshBuilder mesh;
    std::vector<Rect> windows = design.SideWindows();
    // Drops windows on either side whose middle lies nearer the front than the far edge of doorway
    // 0.
    std::erase_if(windows, [&](Rect window) { return std::abs(window.Center().x) < design.Doorway(0).max.x; });
    windows.push_back(design.RearWindow());
    for (const Rect window : windows) {
        const auto at = [&](float u, float v) {
            return design.shell.At(window.min + window.Size() * Vec2{u, v}, kInside);
        };
        for (const Vec2 side : {Vec2{0, 1}, Vec2{1, -1}}) {
            // Here `u` is a distance from one edge, so curtains are equally wide at any window,
            // while `v` is a share of the height. On a window 1.2 wide, 0.36 falls at 0.3 of the
            // width from one side and at 0.7 from the other.
            const auto in = [&](float u, float v) { return at(side.x + side.y * u / window.Size().x, v); };
            mesh.Paint(kVelvet).Quad(in(0, 0.36f), in(0, 1), in(0.36f, 1), in(0.1f, 0.36f));
            mesh.Quad(in(0, 0), in(0, 0.3f), in(0.1f, 0.3f), in(0.16f, 0));
            mesh.Paint(kGold).Quad(in(0, 0.3f), in(0, 0.36f), in(0.11f, 0.36f), in(0.11f, 0.3f));
        }
    }
    const Rect windscreen = design.Windscreen();
    constexpr int kScallops = 22;
    const float step = windscreen.Size().x / kScallops;
    for (int i = 0; i < kScallops; ++i) {
        const Vec2 left{windscreen.min.x + step * static_cast<float>(i), windscreen.max.y};
        const auto at = [&](float u, float drop) { return design.shell.At(left + Vec2{u * step, -drop}, kInside); };
        mesh.Paint(kVelvet).Quad(at(0, 0.05f), at(0, 0), at(1, 0), at(1, 0.05f));
        mesh.Paint(kGold).Triangle(at(0.5f, 0.11f), at(0, 0.05f), at(1, 0.05f));
    }
    // Mirroring reverses the winding of one curtain in each pair, and the cloth shows from both
    // sides, so all of it gets a second copy that faces the other way.
    const MeshData backs = InsideOut(mesh.Data());
    mesh.Paint(kWhite).Append(backs);
    return {{mesh.Build(), MattPaint()}};
}

Model Garland(const BusDesign& design) {
    constexpr int kFlowers = 45;
    constexpr std::array kPetals{Hex(0xFF8A14), Hex(0xFFD028), Hex(0xFF8A14), Hex(0xFFF6E6), Hex(0xE0203A)};
    MeshBuilder mesh;
    for (int i = 0; i <= kFlowers; ++i) {
        const float t = static_cast<float>(i) / kFlowers;
        // Three swags, hung at t 0, 1/3, 2/3 and 1. As 45 divides by 3, flowers 0, 15, 30 and 45
        // sit exactly at those points.
        const Vec2 place{Lerp(-1.05f, 1.05f, t), design.windowTop - 0.03f - 0.14f * std::abs(std::sin(3 * kPi * t))};
        mesh.Paint(kPetals[i % kPetals.size()]).Ellipsoid(design.shell.At(place, kInside - 0.04f), Vec3{0.032f}, 5);
    }
    return {{mesh.Build(), MattPaint()}};
}

Model DashboardElephant(const BusDesign& design) {
    MeshBuilder mesh;
    // The sizes below are five times the finished ones: the stand's 0.62 comes out as 0.124.
    const auto at = mesh.At(design.Dash() + Vec3{0.06f, 0, -0.34f}, Yaw(115), Vec3{0.2f});
    mesh.Paint(Hex(0x5A2A14)).Tube(Vec3{0}, {0, 0.08f, 0}, 0.62f, 0.56f, 10);
    mesh.Paint(kGold).Ellipsoid({0, 0.62f, -0.08f}, {0.3f, 0.3f, 0.45f}, 8).Ellipsoid({0, 0.8f, 0.38f}, Vec3{0.24f}, 8);
    mesh.Pipe({{0, 0.78f, 0.5f}, {0, 0.6f, 0.7f}, {0, 0.7f, 0.86f}, {0, 0.98f, 0.88f}}, 0.065f, 5);
    mesh.Mirrored([&] {
        mesh.Paint(kGold).Ellipsoid({0.26f, 0.8f, 0.26f}, {0.12f, 0.24f, 0.1f}, 6);
        for (const float z : {-0.3f, 0.16f}) mesh.Pipe({{0.16f, 0.06f, z}, {0.16f, 0.55f, z}}, 0.11f, 6);
        mesh.Paint(kWhite).Tube({0.12f, 0.68f, 0.5f}, {0.16f, 0.6f, 0.76f}, 0.04f, 0.005f, 4);
    });
    // The cloth shows because it stands out of the body: 0.33 against 0.3 at the sides and 0.96
    // against 0.92 on top.
    mesh.Paint(Hex(0xE0203A)).Ellipsoid({0, 0.68f, -0.1f}, {0.33f, 0.28f, 0.26f}, 8);
    return {{mesh.Build(), GlossPaint()}};
}

/// Strings of bulbs along the tops of the windows, inside and out.
Model PartyLights(const BusDesign& design) {
    constexpr std::array kBulbs{Hex(0xFF3D8B), Hex(0x33D6FF), Hex(0xFFE23D), Hex(0x4DFF6A)};
    const Shell& shell = design.shell;
    MeshBuilder mesh;
    size_t bulb = 0;
    // Stops short of half way, which is the place it started from. With half way at 10 that makes
    // 84 pairs, with a shorter last gap.
    for (float s = -shell.HalfWay(); s < shell.HalfWay(); s += 0.24f) {
        mesh.Paint(kBulbs[bulb++ % kBulbs.size()]);
        mesh.Ellipsoid(shell.At({s, design.windowTop + 0.01f}, kInside - 0.02f), Vec3{0.026f}, 4);
        mesh.Ellipsoid(shell.At({s, shell.shape.eave + 0.03f}, 0.04f), Vec3{0.045f}, 4);
    }
    return {{mesh.Build(), GlowPaint()}};
}

struct ItemDesign {
    const char* id;
    Model (*build)(const BusDesign&);
};

// Must keep the order of `CabinItem`, which indexes it. A missing entry would still compile and
// leave a null builder.
constexpr std::array<ItemDesign, kCabinItems.size()> kItems{{{"curtains", Curtains},
                                                             {"garland", Garland},
                                                             {"dashboard_elephant", DashboardElephant},
                                                             {"party_lights", PartyLights}}};

}  // namespace

Model CabinItemModel(BusKind kind, CabinItem item) {
    return kItems.at(static_cast<size_t>(item)).build(DesignOf(kind));
}

std::string_view CabinItemId(CabinItem item) { return kItems.at(static_cast<size_t>(item)).id; }

}  // namespace busline::art
