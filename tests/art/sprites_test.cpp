#include "art/sprites/sprites.h"

#include <gtest/gtest.h>

namespace busline::art {
namespace {

TEST(Sprites, ATrimmedDrawingShowsOnlyTheNeedleThatTurnsOverItsDial) {
    // The fuel needle stands up from the middle of a square of 176: from 22 to 98.5 down, from 77.5 to 98.5 across.
    const SpritePtr whole = SvgSprite("hud/fuel_needle", 168);
    const SpritePtr trimmed = SvgSpriteTrimmed("hud/fuel_needle", 168);
    ASSERT_TRUE(whole && trimmed);
    EXPECT_EQ(whole->uv, (Rect{{0, 0}, {1, 1}}));
    EXPECT_EQ(trimmed->texture->Size(), whole->texture->Size());
    const Rect part = trimmed->uv;
    // Rows of a texture run up, so the tip is near the top of the part.
    EXPECT_LT(part.min.x, 77.5f / 176);
    EXPECT_GT(part.max.x, 98.5f / 176);
    EXPECT_LT(part.min.y, 1 - 98.5f / 176);
    EXPECT_GT(part.max.y, 1 - 22.0f / 176);
    EXPECT_LT(part.Size().x * part.Size().y, 0.12f);
}

}  // namespace
}  // namespace busline::art
