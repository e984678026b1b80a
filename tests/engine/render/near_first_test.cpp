#include "engine/render/gl/near_first.h"

#include <gmock/gmock.h>

namespace busline::gl {
namespace {

TEST(NearFirst, OrdersWholeFacesByTheirDepthAlongTheHeading) {
    MeshData mesh;
    for (const Vec3 corner : {Vec3{0, 0, 5}, Vec3{9, 0, 1}, Vec3{4, 0, 9}}) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec3 offset : {Vec3{0}, kUp, kUp + kRight, kRight}) mesh.vertices.push_back({corner + offset});
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
    EXPECT_THAT(NearFirst(mesh, NearestHeading({0.3f, -0.5f, 0.8f})),
                testing::ElementsAre(4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11));
    EXPECT_THAT(NearFirst(mesh, NearestHeading({-1, 0, 0.2f})),
                testing::ElementsAre(4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11, 0, 1, 2, 0, 2, 3));
}

}  // namespace
}  // namespace busline::gl
