/*
 * Builds the models of traffic lights and of a level crossing's lamp and barrier. A post's mesh
 * includes its dark lenses; the lit ones are separate models in the same coordinates, set slightly
 * closer to the driver so that they cover the dark ones. AddHead and TrafficLight must therefore
 * agree on the rows and on kFace.
 */
#include "art/traffic/signals.h"

#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

constexpr Color kRed = Hex(0xFF3428);
constexpr Color kAmber = Hex(0xFFB818);
constexpr Color kGreen = Hex(0x30F070);
constexpr Color kHousing = Hex(0x1A1E24);
constexpr Color kYellow = Hex(0xF3CB47);
constexpr Color kSteel = Hex(0x59636E);

constexpr float kArmHeight = 5.7f;
constexpr float kLensRadius = 0.18f;
constexpr float kLensSpacing = 0.44f;
constexpr float kHaloRadius = 0.62f;
/// From the middle of a head to its face.
constexpr Vec3 kFace{0, 0, -0.14f};

void AddLens(MeshBuilder& mesh, Vec3 center, float lift) {
    std::vector<Vec3> rim;
    for (float angle = 0; angle < 360; angle += 36) {
        // Ten points, clockwise for someone looking along +z, so that the disc faces oncoming
        // traffic.
        rim.push_back(center - kForward * lift + Euler(0, 0, -angle) * kUp * kLensRadius);
    }
    mesh.Polygon(rim);
}

Model LitLenses(std::span<const Vec3> centers, Color color) {
    MeshBuilder lenses;
    MeshBuilder halos;
    for (const Vec3 center : centers) {
        // From one centre, the dark lens is lifted 0.015, the lit one 0.04 and the halo 0.1, so
        // the layers do not share a plane. Halos have a mesh of their own because their material
        // is additive.
        AddLens(lenses.Paint(color), center, 0.04f);
        const auto at = halos.At(center - kForward * 0.1f, kNoRotation, Vec3{kHaloRadius});
        halos.Paint(color).Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    }
    const MaterialPtr halo = MakeMaterial(
        {.name = "Signal halo", .shader = shaders::kUnlit, .texture = SoftSpot(), .blend = Blend::Additive});
    return {{lenses.Build(), GlowPaint()}, {halos.Build(), halo}};
}

void AddHead(MeshBuilder& mesh, Vec3 center) {
    const auto at = mesh.At(center);
    mesh.Paint(kHousing).Box(Vec3{0}, {0.52f, 1.42f, 0.28f});
    // Larger than the housing by 0.1 at each edge and set behind its middle, so it shows as a
    // border.
    mesh.Paint(kYellow).Box({0, 0, 0.06f}, {0.72f, 1.62f, 0.04f});
    for (const auto& [row, color] : {std::pair{1.0f, kRed}, {0.0f, kAmber}, {-1.0f, kGreen}}) {
        AddLens(mesh.Paint(Lerp(kHousing, color, 0.16f)), kFace + kUp * row * kLensSpacing, 0.015f);
    }
}

}  // namespace

TrafficLightArt TrafficLight(float reach) {
    const Vec3 low{0, 3, -0.24f};
    const Vec3 high{reach, kArmHeight - 0.3f, -0.24f};
    MeshBuilder mesh;
    // Band -1 lies below the ground, from -0.4 to 0; the last one ends at 1.6.
    for (int band = -1; band < 4; ++band) {
        const Vec3 foot = kUp * (0.4f * static_cast<float>(band));
        mesh.Paint(band % 2 == 0 ? kHousing : kYellow).Tube(foot, foot + kUp * 0.4f, 0.13f, 0.13f, 6);
    }
    // Starts at 1, inside the wider bands, and bends to the side on which `reach` lies, so a
    // negative reach works too.
    mesh.Paint(kSteel).Pipe(
        {kUp, kUp * (kArmHeight - 0.7f), {Sign(reach) * 0.7f, kArmHeight, 0}, {reach, kArmHeight, 0}}, 0.09f, 6);
    AddHead(mesh, low);
    AddHead(mesh, high);

    const auto lit = [&](float row, Color color) {
        const Vec3 lens = kFace + kUp * row * kLensSpacing;
        return LitLenses(std::array{low + lens, high + lens}, color);
    };
    return {{{mesh.Build(), MattPaint()}}, lit(1, kRed), lit(0, kAmber), lit(-1, kGreen)};
}

Model CrossingLampLit() { return LitLenses(std::array{Vec3{0}}, kRed); }

Model CrossingBarrier() {
    constexpr float kStripe = 0.8f;
    MeshBuilder mesh;
    for (int i = 0; i < 8; ++i) {
        mesh.Paint(i % 2 == 0 ? Hex(0xE03028) : Hex(0xFFFAF0));
        // The half puts the pivot end at x = 0: the first stripe is centred at 0.4, and eight of
        // them reach 6.4.
        mesh.Box(kRight * (kStripe * (static_cast<float>(i) + 0.5f)), {kStripe, 0.18f, 0.12f});
    }
    return {{mesh.Build(), MattPaint()}};
}

}  // namespace busline::art
