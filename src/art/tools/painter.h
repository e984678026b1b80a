#pragma once

#include <functional>
#include <string_view>

#include "engine/render/texture.h"

/// Texture painting. Positions are pixels from the top left. Any thread may paint.
namespace busline::art {

/// A bitmap whose every pixel is `shade` of its texture coordinates.
Bitmap Shade(int width, int height, const std::function<Color(Vec2 uv)>& shade);

void FillRect(Bitmap& bitmap, Rect rect, Color color, float cornerRadius = 0);
void FillCircle(Bitmap& bitmap, Vec2 center, float radius, Color color);
void DrawLine(Bitmap& bitmap, Vec2 from, Vec2 to, float width, Color color);

/// SVG elements drawn on a canvas of that size: `Svg(64, 64, "<circle cx='32' cy='32' r='20' fill='#F3CB47'/>")`.
Bitmap Svg(int width, int height, std::string_view elements);
/// "#F3CB47".
std::string SvgColor(Color color);

/// Noise in about 0..1 that repeats seamlessly over texture coordinates 0..1, with `cells` blobs across.
float TiledNoise(Vec2 uv, int cells, int octaves = 1, uint32_t seed = 0);
/// Lightens and darkens the bitmap by up to `amount` with such noise: grit, stains, weathering.
void Mottle(Bitmap& bitmap, float amount, int cells, int octaves = 3, uint32_t seed = 0);

/// A white blob that fades to nothing at its rim, for contact shadows, glows and smoke.
TexturePtr SoftSpot();

}  // namespace busline::art
