/*
 * Checks that packing a normal keeps its components closely enough, cuts longer ones to the range
 * -1 to 1 and turns a NaN into 0.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <limits>

namespace busline {
namespace {

TEST(PackedNormal, KeepsEachComponentWithinAStepAndClampsWhatIsLonger) {
    const std::pair<Vec3, Vec3> cases[] = {
        {kUp, kUp},
        {-kUp, -kUp},
        {{-1, 0, 0}, {-1, 0, 0}},
        {Vec3{0}, Vec3{0}},
        {Normalized({0.3f, -0.8f, 0.52f}), Normalized({0.3f, -0.8f, 0.52f})},
        {Normalized({-0.001f, 1, -0.999f}), Normalized({-0.001f, 1, -0.999f})},
        {{2, -3, 0.5f}, {1, -1, 0.5f}},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 1}, {0, 0, 1}},
    };
    for (const auto& [given, kept] : cases) {
        const Vec3 unpacked = PackedNormal(given);
        for (int axis = 0; axis < 3; ++axis) {
            // 1/1022 is half of 1/511, so values must be rounded to the nearest step, not cut off.
            EXPECT_NEAR(unpacked[axis], kept[axis], 1.0f / 1022) << given.x << ", " << given.y << ", " << given.z;
        }
    }
    EXPECT_EQ(Vertex{}.normal, PackedNormal(kUp));
    // Pins the vertex size, so a new or wider field fails here.
    EXPECT_EQ(sizeof(Vertex), 28u);
}

}  // namespace
}  // namespace busline
