/*
 * Checks solids by the volume that their triangles enclose, which comes out right only if the
 * surface is closed and wound outwards, and checks that welding merges vertices without changing
 * the triangles. The volume test adds each solid together with its mirror image, so both windings
 * are covered by one sum.
 */
#include "art/tools/mesh_builder.h"

#include <gtest/gtest.h>

namespace busline::art {
namespace {

/// Negative when the faces point inwards. Also checks that each normal lies on its triangle's front.
float EnclosedVolume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 front = Cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                 mesh.vertices[mesh.indices[i + 2]].position - a.position);
        EXPECT_GT(Dot(front, a.normal), 0);
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin; on a
        // closed mesh the parts outside cancel, wherever it stands. The triangle (1,0,0), (0,1,0),
        // (0,0,1) adds 1/6.
        volume += Dot(a.position, front) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // A square of 2 by 2 without one unit corner: area 3, so 6 when extruded from 0 to 2.
    static constexpr Vec2 kEll[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    } solids[] = {
        {"box", [](MeshBuilder& m) { m.Box({3, 1, 2}, {1, 2, 3}); }, 6},
        {"bevelled box", [](MeshBuilder& m) { m.BevelledBox({3, 1, 2}, {1, 2, 3}, 0.02f); }, 6},
        {"tube", [](MeshBuilder& m) { m.Tube({3, 0, 0}, {3, 3, 4}, 1, 1, 64); }, 5 * kPi},
        {"cone", [](MeshBuilder& m) { m.Tube({3, 1, 0}, {3, 4, 0}, 1, 0, 64, Shading::Flat); }, kPi},
        {"ellipsoid", [](MeshBuilder& m) { m.Ellipsoid({3, 1, 2}, {1, 3, 1}, 64); }, 4 * kPi},
        {"concave prism", [](MeshBuilder& m) { m.Prism(kEll, 0, 2); }, 6},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder mesh;
        mesh.Mirrored([&] { solid.add(mesh); });
        // A mirror image that kept its winding would count as negative and bring the sum near 0.
        // The tolerance leaves room for bevels and for round shapes made of 64 flat sides.
        EXPECT_NEAR(EnclosedVolume(mesh.Data()), 2 * solid.volume, 0.02f * solid.volume);
    }
}

TEST(MeshBuilder, WeldingSharesOnlyCornersThatAreAlikeInEveryField) {
    // A quad laid a triangle at a time, with one corner of the second triangle painted apart.
    const Vec3 corners[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}};
    MeshBuilder builder;
    // Corner 3 repeats corner 0 and corner 4 repeats corner 2, but 3 is black, so only 4 can merge
    // and six become five.
    for (size_t i = 0; i < std::size(corners); ++i)
        builder.AddVertex(corners[i], kUp, Vec2{corners[i].x, corners[i].z}, i == 3 ? kBlack : kWhite);
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(3, 4, 5);

    const MeshPtr welded = builder.BuildWelded();
    const MeshData& mesh = welded->Data();
    EXPECT_EQ(mesh.vertices.size(), 5u);  // Only the shared corner of the other colour stays apart.
    ASSERT_EQ(mesh.indices.size(), std::size(corners));
    // Welding may renumber the vertices, so the corners are looked up through the indices, whose
    // order must stay.
    for (size_t i = 0; i < std::size(corners); ++i) EXPECT_EQ(mesh.vertices[mesh.indices[i]].position, corners[i]) << i;
    EXPECT_EQ(mesh.vertices[mesh.indices[3]].color, Pack(kBlack));
    EXPECT_TRUE(builder.IsEmpty());
}

}  // namespace
}  // namespace busline::art
