/*
 * Draws models of one or two coloured cubes into small bitmaps and reads single pixels to check
 * depth, the empty background, the sense of yaw and the blending of glass.
 */
#include "art/tools/thumbnail.h"

#include <gtest/gtest.h>

#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

Surface Cube(Vec3 center, Color color, const MaterialPtr& material = GlowPaint()) {
    return {MeshBuilder().Paint(color).Box(center, Vec3{1}).Build(), material};
}

constexpr Color kRed = Hex(0xFF0000);
constexpr Color kBlue = Hex(0x0000FF);

TEST(Thumbnail, ShowsWhatIsNearestOnAClearBackground) {
    const Model model{Cube({0, 0, -1}, kRed), Cube({0, 0, 1}, kBlue)};
    // At yaw 0 the view is from behind, looking along +z, so the red cube at z -1 hides the blue
    // one.
    const Bitmap behind = Thumbnail(model, {64, 32}, {.yaw = 0, .pitch = 0});
    EXPECT_EQ(behind.At(32, 16), Pack(kRed));
    EXPECT_EQ(behind.At(2, 16).a, 0);
    EXPECT_EQ(Thumbnail(model, {64, 32}, {.yaw = 180, .pitch = 0}).At(32, 16), Pack(kBlue));
    EXPECT_EQ(Thumbnail(model, {64, 32}, {.yaw = 90, .pitch = 0}).At(10, 16), Pack(kBlue))
        << "the front is on the left";
}

TEST(Thumbnail, GlassTintsWhatIsBehindItWhateverTheOrder) {
    const MaterialPtr glass = MakeMaterial({.shader = shaders::kUnlit, .blend = Blend::Alpha});
    // The glass is nearer but comes first in the model; blended in that order, it would not yet
    // have the red cube behind it.
    const Model model{Cube({0, 0, -1}, kBlue.WithAlpha(0.5f), glass), Cube({0, 0, 1}, kRed)};
    const Color32 seen = Thumbnail(model, {32, 32}, {.yaw = 0, .pitch = 0}).At(14, 12);
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_NEAR(seen.b, 128, 2);
}

}  // namespace
}  // namespace busline::art
