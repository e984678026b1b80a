/*
 * Adds the shapes of vehicle bodies to a MeshBuilder: rings of points are skinned into hulls and
 * cabins, and flat panels make the details. AddHull and AddCabin note the vertex count before
 * adding the parts they recolour, so what the builder already held keeps its colours.
 */
#include "art/traffic/coachwork.h"

#include <array>

namespace busline::art {
namespace {

/// From the rear left, anticlockwise seen from above.
MeshBuilder::Ring CornersOf(const Deck& deck) {
    return {{-deck.halfWidth, deck.height, deck.rear},
            {deck.halfWidth, deck.height, deck.rear},
            {deck.halfWidth, deck.height, deck.front},
            {-deck.halfWidth, deck.height, deck.front}};
}

}  // namespace

void AddHull(MeshBuilder& mesh, std::initializer_list<Station> stations, float shoulder) {
    std::vector<MeshBuilder::Ring> rings;
    for (const auto [z, half, bottom, top] : stations) {
        rings.push_back({{-half + 0.04f, bottom, z},
                         {-half, top - shoulder, z},
                         {-half + shoulder, top, z},
                         {half - shoulder, top, z},
                         {half, top - shoulder, z},
                         {half - 0.04f, bottom, z}});
    }
    const size_t first = mesh.VertexCount();
    mesh.Skin(rings, false, Shading::Flat).Polygon(rings.front());
    // The ring's own order faces the rear, so the front end needs it reversed. This has to wait
    // until Skin has read the rings.
    std::ranges::reverse(rings.back());
    mesh.Polygon(rings.back());
    mesh.Edit(first, [](Vertex& vertex) {
        // Darkens the lower body: 0.72 of the paint at a height of 0.2, 0.86 at 0.5 and all of it
        // at 0.8.
        vertex.color = Pack(Unpack(vertex.color).Shaded(Lerp(0.72f, 1.0f, InverseLerp(0.2f, 0.8f, vertex.position.y))));
    });
}

void AddCabin(MeshBuilder& mesh, const Deck& sill, const Deck& roof, int sideWindows) {
    const Deck crown{roof.height + 0.05f, roof.halfWidth - 0.12f, roof.rear + 0.14f, roof.front - 0.14f};
    const std::array rings{CornersOf(sill), CornersOf(roof), CornersOf(crown)};
    mesh.Skin(rings, true, Shading::Flat).Quad(rings[2][0], rings[2][3], rings[2][2], rings[2][1]);

    constexpr float kPillar = 0.05f;
    const size_t first = mesh.VertexCount();
    for (size_t wall = 0; wall < 4; ++wall) {
        const Vec3 a = rings[0][wall], b = rings[1][wall], c = rings[1][(wall + 1) % 4], d = rings[0][(wall + 1) % 4];
        // Moves the panes 0.012 out along the wall's normal, so that the two do not share a plane.
        const Vec3 lift = Normalized(Cross(c - a, d - b)) * 0.012f;
        const auto at = [&](float u, float v) { return Lerp(Lerp(a, d, u), Lerp(b, c, u), v) + lift; };
        // The corners start at the rear left, so walls 1 and 3 are the sides. With 0 side windows
        // they stay blank.
        const int count = wall % 2 == 1 ? sideWindows : 1;
        // The pillar as a share of the roof edge. On an edge of 1.24 it is 0.04, so two windows
        // run from 0.04 to 0.46 and from 0.54 to 0.96.
        const float gap = kPillar / Distance(b, c);
        for (int i = 0; i < count; ++i) {
            const float left = static_cast<float>(i) / static_cast<float>(count) + gap;
            const float right = static_cast<float>(i + 1) / static_cast<float>(count) - gap;
            mesh.Quad(at(left, 0.12f), at(left, 0.92f), at(right, 0.92f), at(right, 0.12f));
        }
    }
    Glaze(mesh, first);
}

void AddEndPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, float facing) {
    // To the right of someone looking at the panel, hence the sign; the corners then run clockwise
    // for that viewer, whichever way it faces.
    const Vec3 right{-facing * size.x / 2, 0, 0};
    const Vec3 up = kUp * size.y / 2.0f;
    mesh.Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

void AddSidePanel(MeshBuilder& mesh, Vec3 center, Vec2 size) {
    // The builder stays turned while `turned` lives, so the panel is drawn about the origin and
    // its width runs along z.
    const auto turned = mesh.At(center, Yaw(90));
    AddEndPanel(mesh, Vec3{0}, size, 1);
}

void Glaze(MeshBuilder& mesh, size_t first) {
    mesh.Edit(first, [](Vertex& vertex) {
        vertex.color = Pack(Lerp(Hex(0x14222F), Hex(0x5688A8), vertex.uv.y * 0.8f + vertex.uv.x * 0.2f));
    });
}

}  // namespace busline::art
