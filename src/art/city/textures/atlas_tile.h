#pragma once

#include "art/city/textures/wall_atlas.h"
#include "engine/core/random.h"

namespace busline::art {

inline constexpr int kTilePixels = 128;
inline constexpr int kTilesAcross = 8;
inline constexpr int kStripCount = 16;
/// The picture of the lights has this many times fewer pixels each way.
inline constexpr int kLightsReduction = 2;

/// Paints one tile of the wall atlas, in pixels from the tile's top left.
class AtlasTile {
public:
    AtlasTile(WallAtlas& atlas, Strip strip, int column);

    const int column;
    Rng rng;

    void Fill(float x, float y, float width, float height, Color color, float cornerRadius = 0);
    void Disc(Vec2 center, float radius, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// A shadow that fades from its top edge downwards.
    void ShadeBelow(float x, float y, float width, float height, float strength);
    void Icon(std::string_view name, Rect box, Color color);
    /// At night the area shines in its own colours, times `tint`.
    void LightUp(float x, float y, float width, float height, Color tint);
    /// At night the area shines in that colour.
    void Shine(float x, float y, float width, float height, Color color);

private:
    WallAtlas& atlas;
    Vec2 origin;
};

/// Covers two tiles.
void PaintShopFront(AtlasTile& tile, int index);
void PaintFruit(AtlasTile& tile, Rect area, float crateWidth);

}  // namespace busline::art
