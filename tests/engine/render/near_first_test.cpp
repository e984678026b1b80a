/*
 * Checks the reordering of a mesh's indices so that faces nearer along a compass heading come
 * first, and the choice of the index range that a span of depths needs. The meshes are made of
 * separate quads in a known, unsorted order, so the expected indices show which quad went where.
 * With Mesh parts, sorting and ranges stay inside each part.
 */
#include "engine/render/gl/near_first.h"

#include <gmock/gmock.h>

namespace busline::gl {
namespace {

// Quads move as whole pairs of triangles, and the order inside a pair is kept.
TEST(NearFirst, OrdersWholeFacesByTheirDepthAlongTheHeading) {
    MeshData mesh;
    for (const Vec3 corner : {Vec3{0, 0, 5}, Vec3{9, 0, 1}, Vec3{4, 0, 9}}) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3 offset : {Vec3{0}, kUp, kUp + kRight, kRight}) mesh.vertices.push_back({corner + offset});
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
    // The heading is nearest to north, so depth is z: the quads at 5, 1 and 9 come out as second,
    // first, third.
    EXPECT_THAT(NearFirst(Mesh(mesh), NearestHeading({0.3f, -0.5f, 0.8f})).indices,
                testing::ElementsAre(4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11));
    // This one is nearest to west, so depth is -x. The quad at x = 9 comes first, then the one at
    // 4, then the one at 0.
    EXPECT_THAT(NearFirst(Mesh(mesh), NearestHeading({-1, 0, 0.2f})).indices,
                testing::ElementsAre(4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11, 0, 1, 2, 0, 2, 3));
}

TEST(NearFirst, LeavesOutTheRunsThatLieWhollyNearerOrDeeper) {
    // Faces two metres deep along the heading, from depth 1, 5 and 9, each a run of two triangles.
    MeshData mesh;
    for (const float near : {5.0f, 1.0f, 9.0f}) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3 offset : {Vec3{0}, kUp, kUp + 2.0f * kForward, 2.0f * kForward}) {
            mesh.vertices.push_back({Vec3{0, 0, near} + offset});
        }
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
    const NearFirstOrder order = NearFirst(Mesh(mesh), Heading::North);
    using Range = NearFirstOrder::Range;
    // Each case gives the nearest and deepest depth and the expected first index and count.
    // Sorted, the faces span depths 1 to 3, 5 to 7 and 9 to 11, at indices 0, 6 and 12. From 2 to
    // 5 takes the first two, since touching a face at its edge counts; from 12 on there is
    // nothing.
    const std::tuple<float, float, Range> cases[] = {
        {0, 100, {0, 18}}, {3.5f, 100, {6, 12}}, {6, 8, {6, 6}},    {2, 5, {0, 12}},
        {-5, 0.5f, {}},    {12, 20, {}},         {11, 11, {12, 6}},
    };
    for (const auto& [nearest, deepest, drawn] : cases) {
        EXPECT_EQ(order.Within(0, nearest, deepest), drawn) << nearest << " to " << deepest;
    }
}

TEST(NearFirst, SortsEachPartWithinItsOwnIndicesAndLeavesItsRunsOutOnTheirOwn) {
    // Two parts, each of a face at depth 6 and one at depth 2, two metres deep along the heading.
    MeshData data;
    for (const float near : {6.0f, 2.0f, 6.0f, 2.0f}) {
        const auto first = static_cast<uint32_t>(data.vertices.size());
        for (const Vec3 offset : {Vec3{0}, kUp, kUp + 2.0f * kForward, 2.0f * kForward}) {
            data.vertices.push_back({Vec3{0, 0, near} + offset});
        }
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + index);
    }
    // The second part starts at index 12, so the first two quads form part 0 and the last two part
    // 1.
    data.partStarts = {12};
    const NearFirstOrder order = NearFirst(Mesh(data), Heading::North);
    EXPECT_THAT(order.indices, testing::ElementsAre(4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3,  //
                                                    12, 13, 14, 12, 14, 15, 8, 9, 10, 8, 10, 11));
    using Range = NearFirstOrder::Range;
    EXPECT_EQ(order.Within(0, 0, 100), (Range{0, 12}));
    EXPECT_EQ(order.Within(1, 0, 100), (Range{12, 12}));
    EXPECT_EQ(order.Within(0, 5, 100), (Range{6, 6}));
    // Ranges count from the start of the whole index list, not of the part: part 1 begins at 12,
    // and its nearer face, at depths 2 to 4, is skipped, which gives 18.
    EXPECT_EQ(order.Within(1, 5, 100), (Range{18, 6}));
    EXPECT_EQ(order.Within(1, 0, 3), (Range{12, 6}));
    EXPECT_EQ(order.Within(1, 9, 100), (Range{}));
}

}  // namespace
}  // namespace busline::gl
