/*
 * Shapes, measures and draws text. Measuring, layout and painting all go through one cache, which
 * starts afresh when the text or style differs from the copy it holds. Painting then picks one of
 * two ways for all glyphs: placed on screen pixels when the label is at rest, or scaled from a
 * nearby atlas size when it is not. The quads are gathered in one mesh, which is handed over
 * whenever the atlas texture changes.
 */
#include "engine/ui/label.h"

#include "engine/core/strings.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/graphic_painter.h"

namespace busline {
namespace {

/// Larger glyphs look even on whole pixels.
constexpr float kLargestShiftedSize = 40;
/// Text that is being scaled is drawn from so few sizes to each doubling, to spare the atlas.
constexpr float kSizesPerOctave = 4;

struct GlyphQuad {
    const GlyphAtlas::Entry& entry;
    Rect rect;
};

/// In pixels, one to one with the atlas.
GlyphQuad SharpQuad(const ShapedGlyph& glyph, Vec2 pixel, float scale, float spread) {
    // Glyphs up to the size limit may sit at fractions of a pixel, larger ones only on whole
    // pixels. If there were 4 shifts, a pen at 10.3 would round to 10.25: whole pixel 10, shift 1.
    const float size = glyph.size * scale;
    const float shifts = size <= kLargestShiftedSize ? GlyphAtlas::kShifts : 1;
    const float x = std::round(pixel.x * shifts) / shifts;
    const Vec2 pen{std::floor(x), std::round(pixel.y)};
    const auto& entry = Engine::Get<GlyphAtlas>().Find(*glyph.face, glyph.index, size, RoundToInt((x - pen.x) * shifts),
                                                       spread * scale);
    return {entry, {pen + entry.quad.min, pen + entry.quad.max}};
}

/// In the label's own units.
GlyphQuad ScaledQuad(const ShapedGlyph& glyph, Vec2 pen, float scale, float spread) {
    // Goes up to the next quarter of a doubling: 20 pixels has a log2 of about 4.32, which becomes
    // 4.5, or 22.6, and is rounded to 23. A scale of 0 ends at the lower limit of 4.
    const float rung = std::exp2(std::ceil(std::log2(glyph.size * scale) * kSizesPerOctave) / kSizesPerOctave);
    const float size = Clamp(std::round(rung), 4, GlyphAtlas::kLargestSize);
    const float unit = glyph.size / size;
    const auto& entry = Engine::Get<GlyphAtlas>().Find(*glyph.face, glyph.index, size, 0, spread / unit);
    return {entry, {pen + entry.quad.min * unit, pen + entry.quad.max * unit}};
}

}  // namespace

Label::Cache& Label::Shaped() const {
    if (cache.text != text || cache.style != style) {
        // Replacing the whole cache also resets the remembered box and width to -1, so layout and
        // height are worked out again.
        cache = {.text = text, .style = style, .shaped = ShapeText(text, style)};
        cache.naturalWidth = Measure(0).x;
    }
    return cache;
}

// Reads the cache directly, so `Shaped` must have run before.
Vec2 Label::Measure(float width) const { return LayOutText(cache.shaped, style, {width, 0}).size; }

std::string Label::PlainText() const { return EncodeUtf8(Shaped().shaped.characters); }

const TextLayout& Label::Layout() const {
    const Vec2 box = Transform().Size();
    // `Shaped` comes first, as it may reset the box that is compared here and renew the text that
    // is laid out.
    if (std::exchange(Shaped().box, box) != box) cache.layout = LayOutText(cache.shaped, style, box);
    return cache.layout;
}

Rect Label::TextRect() const {
    const Rect rect = Transform().LocalRect();
    const Vec2 size = Layout().size;
    // The share of the spare room before the text. It is turned round for y, which grows upward:
    // with 60 units to spare, a fraction of 0 lifts the text by all 60, to the top.
    const Vec2 before{AlignFraction(style.align), 1 - AlignFraction(style.verticalAlign)};
    const Vec2 min = rect.min + (rect.Size() - size) * before;
    return {min, min + size};
}

float Label::PreferredWidth() const { return Shaped().naturalWidth; }

float Label::PreferredHeight(float width) const {
    if (std::exchange(Shaped().measuredWidth, width) != width) cache.measuredHeight = Measure(width).y;
    return cache.measuredHeight;
}

void Label::Paint(GraphicPainter& painter) {
    if (style.size <= 0) return;
    // Painted first, so that the letters lie over it.
    if (style.outlineWidth > 0) PaintGlyphs(painter, style.outlineColor * Grey(1, color.a), style.outlineWidth);
    PaintGlyphs(painter, color, 0);
}

void Label::PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance) {
    if (style.size <= 0) return;
    PaintGlyphs(painter, outlineColor * Grey(1, color.a), std::max(std::abs(distance.x), std::abs(distance.y)));
}

void Label::PaintGlyphs(GraphicPainter& painter, Color glyphColor, float spread) const {
    if (painter.IsOutOfSight(TextRect(), style.size + spread)) return;
    const Rect rect = Transform().LocalRect();
    const float scale = painter.PixelsPerUnit();
    const bool isSharp = painter.IsAtRest() && style.size * scale <= GlyphAtlas::kLargestSize;
    UiMesh& mesh = painter.Scratch();
    const auto flush = [&] {
        isSharp ? painter.AddOnScreen(mesh, Grey(1, glyphColor.a)) : painter.Add(mesh, Grey(1, glyphColor.a));
        mesh.Clear();
    };

    for (const auto& [glyph, pen] : Layout().glyphs) {
        const Vec2 local = Vec2{rect.min.x + pen.x, rect.max.y - pen.y} + glyph.offset;
        const GlyphQuad quad = isSharp ? SharpQuad(glyph, painter.ToScreen(local), scale, spread)
                                       : ScaledQuad(glyph, local, scale, spread);
        if (!quad.entry.texture) continue;
        if (quad.entry.texture != mesh.texture) flush();
        mesh.texture = quad.entry.texture;
        // Vertices get full alpha because `flush` applies the fade to the whole mesh. An outline
        // ignores the glyph's own colour.
        mesh.AddRect(quad.rect, glyph.color && spread == 0 ? *glyph.color : glyphColor.WithAlpha(1), quad.entry.uv);
    }
    flush();
}

}  // namespace busline
