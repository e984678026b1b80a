/*
 * Builds each sign as one mesh with one material. The fence and the ring take their colour from
 * the material, while the arrow and the pin carry colours in their vertices and share `GlowPaint`.
 * `BakeFacets` stands in for lighting by shading the vertices, and it edits a mesh from its first
 * vertex on. It therefore has to run before any part that should keep its flat colour is added.
 */
#include "art/markers/markers.h"

#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

MaterialPtr LightOf(Color color) {
    return MakeMaterial({.shader = shaders::kUnlit, .color = color, .blend = Blend::Alpha, .isDoubleSided = true});
}

/// Lights each face by where it looks, so that an unlit shape still reads as a solid.
void BakeFacets(MeshBuilder& mesh) {
    const Vec3 toLight = Normalized(Vec3{0.7f, 0.6f, 0.35f});
    mesh.Edit(0, [&](Vertex& vertex) {
        // For a unit normal the factor runs from 0.86, facing away, to 1.14, facing the light.
        vertex.color = Pack(Unpack(vertex.color).Shaded(1 + 0.14f * Dot(vertex.normal, toLight)));
    });
}

/// The front of a bus, so deep that it shows on both faces of the pin.
void AddBusSign(MeshBuilder& mesh, Vec3 center, float depth) {
    const auto at = mesh.At(center);
    mesh.Paint(Hex(0x101B2E)).BevelledBox({0, 0.08f, 0}, {1.15f, 1.25f, depth}, 0.08f);
    // The white parts are 0.08 deeper than the dark body, so they stand 0.04 proud of it on each
    // face instead of lying in the same plane.
    mesh.Paint(kWhite).Box({0, 0.27f, 0}, {0.9f, 0.5f, depth + 0.08f});
    mesh.Mirrored([&] {
        mesh.Paint(kWhite).Box({0.33f, -0.28f, 0}, {0.2f, 0.16f, depth + 0.08f});
        mesh.Paint(Hex(0x101B2E)).Box({0.36f, -0.6f, 0}, {0.24f, 0.24f, depth});
    });
}

}  // namespace

Model BayGlow(Vec2 halfSize, Color color) {
    constexpr float kFoot = -0.5f;  // Reaches a road that slopes.
    constexpr float kTop = 1.5f;
    constexpr Vec2 kCorners[]{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::array<MeshBuilder::Ring, 2> rows;
    for (const Vec2 corner : kCorners) {
        rows[0].push_back(FromPlan(corner * halfSize, kFoot));
        rows[1].push_back(FromPlan(corner * halfSize, kTop));
    }
    MeshBuilder mesh;
    mesh.Skin(rows, true, Shading::Flat);
    // Alpha blends between the two rows, from 0.8 at the foot to 0 at the top. Level ground is a
    // quarter of the way up, so the light is about 0.6 strong there.
    mesh.Edit(0, [](Vertex& vertex) { vertex.color = Pack(kWhite.WithAlpha(vertex.position.y > 0 ? 0 : 0.8f)); });
    return {{mesh.Build(), LightOf(color)}};
}

Model GlowRing(float radius, Color color) {
    const Vec2 profile[]{{radius, 0}, {radius, 0.14f}};
    MeshBuilder mesh;
    mesh.Lathe(profile, 28);
    return {{mesh.Build(), LightOf(color)}};
}

Model DownArrow(Color color) {
    constexpr Vec2 kProfile[]{{0, 0}, {1.1f, 1.25f}, {0.45f, 1.25f}, {0.45f, 2.3f}, {0, 2.3f}};
    MeshBuilder mesh;
    mesh.Paint(color).Lathe(kProfile, 6, Shading::Flat);
    BakeFacets(mesh);
    return {{mesh.Build(), GlowPaint()}};
}

Model StopPin(Color color) {
    constexpr Vec3 kHead{0, 2.9f, 0};
    MeshBuilder mesh;
    {
        // The squash has to end with this block, or it would flatten the disc and the bus too. It
        // leaves the head about 0.64 deep to each side, just under the disc's 0.68.
        const auto flattened = mesh.At(Vec3{0}, kNoRotation, {1, 1, 0.4f});
        constexpr Vec2 kProfile[]{{0, 0},         {1.35f, 2.1f}, {1.6f, 2.7f}, {1.55f, 3.4f},
                                  {1.15f, 4.05f}, {0.6f, 4.42f}, {0, 4.52f}};
        mesh.Paint(color).Lathe(kProfile, 16);
    }
    BakeFacets(mesh);
    mesh.Paint(kWhite).Tube(kHead - kForward * 0.68f, kHead + kForward * 0.68f, 1.1f, 1.1f, 20);
    AddBusSign(mesh, kHead, 1.6f);
    return {{mesh.Build(), GlowPaint()}};
}

}  // namespace busline::art
