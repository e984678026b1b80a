/*
 * Draws text into a bitmap by shaping it, laying it out in the box and blending the coverage of
 * one rasterized glyph after another.
 */
#include "engine/text/paint_text.h"

#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace busline {
namespace {

void PaintGlyph(Bitmap& bitmap, const PlacedGlyph& placed, Vec2 origin, Color color, float spread) {
    const ShapedGlyph& glyph = placed.glyph;
    const Vec2 pen = origin + placed.pen + Vec2{glyph.offset.x, -glyph.offset.y};
    const GlyphImage image = glyph.face->Rasterize(glyph.index, glyph.size, pen.x - std::floor(pen.x), spread);
    // The fraction of pen.x went into the rasterizing, so only the whole part counts here: at 10.3
    // the glyph is rasterized for 0.3 and placed from column 10.
    const IVec2 corner{FloorToInt(pen.x) + image.bearing.x, RoundToInt(pen.y) - image.bearing.y};
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            bitmap.Blend(corner.x + x, corner.y + y, color.WithAlpha(color.a * static_cast<float>(*coverage++) / 255));
        }
    }
}

}  // namespace

void PaintText(Bitmap& bitmap, std::string_view text, Rect box, Color color, const TextStyle& style) {
    const TextLayout layout = LayOutText(ShapeText(text, style), style, box.Size());
    // The outlines all go down first, or the outline of one letter would cover the fill of its
    // neighbour.
    if (style.outlineWidth > 0) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            PaintGlyph(bitmap, placed, box.min, style.outlineColor, style.outlineWidth);
        }
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        PaintGlyph(bitmap, placed, box.min, placed.glyph.color.value_or(color), 0);
    }
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    TextStyle fullSize = style;
    // With Overflow the scale stays 1 and nothing is cut, so the size is that of the whole text.
    fullSize.fit = Fit::Overflow;
    return LayOutText(ShapeText(text, style), fullSize, {width, 0}).size;
}

}  // namespace busline
