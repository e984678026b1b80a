/*
 * Feeds points to a line renderer and inspects the mesh it builds, vertex by vertex. The fixture's
 * helper sets the points and reads the mesh back without stepping the engine.
 */
#include "kits/minimap/ui_line_renderer.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace busline {
namespace {

struct UiLine : testing::Test {
    const UiMesh& MeshOf(std::vector<Vec2> points) {
        line.SetPoints(std::move(points));
        return line.CurrentMesh();
    }

    TestEngine game;
    UILineRenderer& line = game.Spawn<UILineRenderer>();
};

// The quad takes 4 vertices and 2 triangles. Each cap adds a fan of 8 triangles from 10 vertices:
// a hub, then nine points along a half circle of radius 5, as in 5 to 13 and 15 to 23.
TEST_F(UiLine, IsAQuadASegmentWithCapsThatBulgeOutward) {
    const UiMesh& mesh = MeshOf({{0, 0}, {100, 0}});
    ASSERT_EQ(mesh.vertices.size(), 24u);
    ASSERT_EQ(mesh.indices.size(), 3u * 18);
    EXPECT_THAT(std::vector(mesh.indices.begin(), mesh.indices.begin() + 9),
                testing::ElementsAreArray({0, 1, 2, 2, 3, 0, 4, 5, 6}));
    const std::pair<int, Vec2> expected[] = {{0, {0, -5}},   {1, {0, 5}},   {2, {100, 5}}, {3, {100, -5}},
                                             {5, {0, 5}},    {9, {-5, 0}},  {13, {0, -5}}, {15, {100, -5}},
                                             {19, {105, 0}}, {23, {100, 5}}};
    for (const auto& [vertex, place] : expected)
        EXPECT_LT(Distance(mesh.vertices[vertex].position, place), 1e-3f) << vertex;
}

TEST_F(UiLine, TheGradientEndsOneSegmentEarly) {
    line.color = kBlack;
    line.useGradient = true;
    line.roundedCaps = false;
    std::vector<float> levels;
    for (const UiVertex& vertex : MeshOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).vertices) levels.push_back(vertex.color.r);
    // Four vertices a segment, the first two at its start: the levels go 0 to 0.5, 0.5 to 1, then
    // stay at 1 over the last.
    EXPECT_THAT(levels, testing::ElementsAre(0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1, 1, 1));
}

TEST_F(UiLine, DegenerateLinesStayFinite) {
    EXPECT_TRUE(MeshOf({{3, 4}}).vertices.empty());
    for (const int segments : {-1, 0, 8}) {
        line.capSegments = segments;
        // Two equal points give no direction to build from. A NaN position fails this too, since
        // comparing with NaN is false.
        for (const UiVertex& vertex : MeshOf({{3, 4}, {3, 4}}).vertices)
            EXPECT_LT(Distance(vertex.position, {3, 4}), 5.01f);
    }
}

}  // namespace
}  // namespace busline
