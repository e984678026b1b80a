/*
 * Lays single colors or whole bitmaps over a bitmap, clipping at its edges.
 */
#include "engine/render/bitmap.h"

namespace busline {

void Bitmap::Blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || color.a <= 0) return;
    const Color under = Unpack(At(x, y));
    const float alpha = color.a + under.a * (1 - color.a);
    // Straight alpha needs the color weighted by its share of the result: 0.5 over 0.5 gives alpha
    // 0.75 and weight 0.67. The early return for zero alpha keeps this from dividing 0 by 0.
    At(x, y) = Pack(Lerp(under, color, color.a / alpha).WithAlpha(alpha));
}

void Bitmap::Blend(const Bitmap& other, IVec2 topLeft, Color tint) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) Blend(topLeft.x + x, topLeft.y + y, Unpack(other.At(x, y)) * tint);
    }
}

}  // namespace busline
