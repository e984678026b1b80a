/*
 * Draws shapes for one tile of the wall atlas by adding the tile's origin to the tile pixels a
 * painter gives. Shapes go to the day picture, except that `LightUp` and `Shine` write to the
 * smaller picture of the night lights. Nothing here clips to the tile, so a painter must keep
 * within its own area.
 */
#include "art/city/textures/atlas_tile.h"

#include "art/tools/painter.h"
#include "engine/text/paint_text.h"

namespace busline::art {

// The seed differs from tile to tile but not from run to run: strip 2, column 3 gives 2 * 8 + 3 =
// 19.
AtlasTile::AtlasTile(WallAtlas& atlas, Strip strip, int column)
    : column(column),
      rng(static_cast<uint64_t>(strip) * kTilesAcross + column),
      atlas(atlas),
      origin(column * kTilePixels, static_cast<int>(strip) * kTilePixels) {}

void AtlasTile::Fill(float x, float y, float width, float height, Color color, float cornerRadius) {
    FillRect(atlas.day, {origin + Vec2{x, y}, origin + Vec2{x + width, y + height}}, color, cornerRadius);
}

void AtlasTile::Disc(Vec2 center, float radius, Color color) { FillCircle(atlas.day, origin + center, radius, color); }

void AtlasTile::Line(Vec2 from, Vec2 to, float width, Color color) {
    DrawLine(atlas.day, origin + from, origin + to, width, color);
}

void AtlasTile::ShadeBelow(float x, float y, float width, float height, float strength) {
    for (float row = 0; row < height; ++row) Fill(x, y + row, width, 1, Hex(0x101828, strength * (1 - row / height)));
}

void AtlasTile::Icon(std::string_view name, Rect box, Color color) {
    PaintText(atlas.day, name, {origin + box.min, origin + box.max}, color,
              {.font = Font::Icons, .size = box.Size().y, .fit = Fit::Overflow});
}

// Copies the day pixels as they are at the time of the call, so call it after painting what should
// glow and before adding shade that belongs to daylight alone.
void AtlasTile::LightUp(float x, float y, float width, float height, Color tint) {
    const IVec2 low = IVec2{origin + Vec2{x, y}} / kLightsReduction;
    const IVec2 high = IVec2{origin + Vec2{x + width, y + height}} / kLightsReduction;
    for (int row = low.y; row < high.y; ++row) {
        for (int at = low.x; at < high.x; ++at) {
            atlas.lights.At(at, row) = Pack(Unpack(atlas.day.At(at * kLightsReduction, row * kLightsReduction)) * tint);
        }
    }
}

void AtlasTile::Shine(float x, float y, float width, float height, Color color) {
    constexpr float kScale = 1.0f / kLightsReduction;
    FillRect(atlas.lights, {(origin + Vec2{x, y}) * kScale, (origin + Vec2{x + width, y + height}) * kScale}, color);
}

}  // namespace busline::art
