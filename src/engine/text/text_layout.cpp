/*
 * Breaks shaped text into lines, finds a scale for the box and gives the glyphs their pen
 * positions. The text is not resized while a scale is sought: RoomIn enlarges the box instead, and
 * LineBreaker breaks the full-size text in that room. Widths, baselines and the room therefore
 * stay in full-size units until LayOutText and Place multiply them by the scale.
 */
#include "engine/text/text_layout.h"

#include "engine/text/typeface.h"

namespace busline {
namespace {

constexpr float kLineHeight = 1.25f;  ///< Ems.
/// Extra ems above a later line with Sinhala in it, whose signs reach further up and down.
constexpr float kSinhalaLeading = 0.16f;
constexpr float kShrinkStep = 0.04f;
/// So that rounding never breaks a text that was given exactly the room it asked for.
constexpr float kSlack = 0.05f;

struct Line {
    size_t first = 0;
    size_t end = 0;  ///< Past its last glyph, without the spaces at a break.
    float width = 0;
    float baseline = 0;
    float bottom = 0;
};

/// Breaks a text into lines at its own size: to shrink it is to give it a larger room.
class LineBreaker {
public:
    LineBreaker(const ShapedText& text, const TextStyle& style, Vec2 room) : text(text), style(style), room(room) {
        // A start equal to the glyph count is still a line, so an empty text has one, and so does
        // the end of a text after a closing line break. Size depends on there being at least one.
        for (size_t next = 0; next <= text.glyphs.size();) next = AddLine(next);
    }

    std::vector<Line> lines;

    Vec2 Size() const { return {std::ranges::max(lines, {}, &Line::width).width, lines.back().bottom}; }
    // A split word counts as not fitting, so a text that may shrink does so before its words are
    // broken.
    bool Fits() const { return !splitsWord && Size().x <= room.x && Size().y <= room.y; }

    /// Drops the lines below the room, keeping at least one. True when there were any.
    bool DropOverflow() {
        const size_t before = lines.size();
        while (lines.size() > 1 && lines.back().bottom > room.y) lines.pop_back();
        return lines.size() < before;
    }

    // Takes glyphs off the end until the line is narrow enough, ends in no space and splits no
    // cluster. With kFloatMax as the width it only trims the spaces.
    void Shorten(Line& line, float width) const {
        while (line.end > line.first && (line.width > width || IsSpace(line.end - 1) || !BeginsCluster(line.end))) {
            line.width -= text.glyphs[--line.end].advance;
        }
    }

private:
    char32_t CharacterOf(size_t glyph) const { return text.characters[text.glyphs[glyph].character]; }
    bool IsSpace(size_t glyph) const { return CharacterOf(glyph) <= ' '; }

    // Looks at the glyph before, so it must not be asked about glyph 0 of a text that has glyphs.
    // Callers ask only past the first glyph of a line.
    bool BeginsCluster(size_t glyph) const {
        return glyph == text.glyphs.size() || text.glyphs[glyph].character != text.glyphs[glyph - 1].character;
    }

    /// Gives the first glyph of the next line.
    size_t AddLine(size_t first) {
        float width = 0;
        size_t lastWord = first;
        size_t lastCluster = first;
        for (size_t i = first; i < text.glyphs.size(); ++i) {
            if (CharacterOf(i) == '\n') return Close(first, i), i + 1;
            if (i > first && BeginsCluster(i)) {
                lastCluster = i;
                if (!IsSpace(i) && (IsSpace(i - 1) || CharacterOf(i - 1) == '-')) lastWord = i;
            }
            width += text.glyphs[i].advance;
            // Spaces may hang over the edge. A line also keeps its first cluster however narrow
            // the room is, without which AddLine could return its own start and the constructor
            // would loop for ever.
            if (!style.wraps || width <= room.x || IsSpace(i) || lastCluster == first) continue;
            splitsWord |= lastWord == first;
            // With room for four equal glyphs, "ab cde" overflows at the d and breaks before the
            // c; Shorten then trims the space and leaves "ab".
            const size_t next = lastWord == first ? lastCluster : lastWord;
            Close(first, next);
            Shorten(lines.back(), kFloatMax);
            return next;
        }
        Close(first, text.glyphs.size());
        return text.glyphs.size() + 1;
    }

    void Close(size_t first, size_t end) {
        Line line{first, end};
        // An empty line has no glyph to take its height from, so it uses the style's size.
        float size = first == end ? style.size : 0;
        bool hasSinhala = false;
        for (size_t i = first; i < end; ++i) {
            line.width += text.glyphs[i].advance;
            size = std::max(size, text.glyphs[i].size);
            hasSinhala |= IsSinhala(CharacterOf(i));
        }
        const float height = size * (style.font == Font::Icons ? 1 : kLineHeight);
        // At a size of 40 and a spacing of 1.2 the height is 50 and the leading 10, with 6.4 more
        // for Sinhala. The first line takes none of it.
        const float leading = height * (style.lineSpacing - 1) + (hasSinhala ? size * kSinhalaLeading : 0);
        const float top = lines.empty() ? 0 : lines.back().bottom + leading;
        // Puts the middle of the capitals at the middle of the line: at a size of 40 the baseline
        // is 25 + 14.56 below the top.
        line.baseline = top + height / 2 + size * kTextMiddle;
        line.bottom = top + height;
        lines.push_back(line);
    }

    const ShapedText& text;
    const TextStyle& style;
    Vec2 room;
    bool splitsWord = false;
};

Vec2 RoomIn(Vec2 box, float scale) {
    // A side of 100 at a scale of 0.5 gives a room of 200.1.
    const auto side = [scale](float length) { return length > 0 ? (length + kSlack) / scale : kFloatMax; };
    return {side(box.x), side(box.y)};
}

float FittingScale(const ShapedText& text, const TextStyle& style, Vec2 box) {
    if (style.fit != Fit::Shrink) return 1;
    // The lower bound keeps the scale above zero, since RoomIn divides by it.
    const float least = Clamp(style.minScale, kShrinkStep, 1);
    float scale = 1;
    while (scale > least && !LineBreaker(text, style, RoomIn(box, scale)).Fits()) scale -= kShrinkStep;
    // The steps can pass the least scale: with 0.5 they go from 0.52 to 0.48, and 0.5 is returned
    // without having been tried. The text may still be too big then, which is left to the cutting
    // in LayOutText.
    return std::max(scale, least);
}

void Place(TextLayout& layout, ShapedGlyph glyph, Vec2& pen) {
    glyph.size *= layout.scale;
    glyph.advance *= layout.scale;
    glyph.offset *= layout.scale;
    layout.glyphs.push_back({glyph, pen});
    pen.x += glyph.advance;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box) {
    TextLayout layout{.scale = FittingScale(text, style, box)};
    const Vec2 room = RoomIn(box, layout.scale);
    LineBreaker breaker(text, style, room);
    const bool mayCut = style.fit != Fit::Overflow && style.font != Font::Icons;
    const bool lostLines = mayCut && breaker.DropOverflow();
    // Measured after the overflow is dropped, so that the lines that remain are the ones aligned.
    const float top = (box.y - breaker.Size().y * layout.scale) * AlignFraction(style.verticalAlign);

    for (Line& line : breaker.lines) {
        std::vector<ShapedGlyph> ending;
        // When lines were lost, the last one left gets the ellipsis even if it is short, as the
        // text goes on after it.
        if ((mayCut && line.width > room.x) || (lostLines && &line == &breaker.lines.back())) {
            ending = ShapeText("…", style).glyphs;
            const float endingWidth = ending.empty() ? 0 : ending.front().advance;
            // Room for the ellipsis is set aside first, and its width is added back so that the
            // alignment below counts it.
            breaker.Shorten(line, room.x - endingWidth);
            line.width += endingWidth;
            layout.isCut = true;
        }
        Vec2 pen{(box.x - line.width * layout.scale) * AlignFraction(style.align), top + line.baseline * layout.scale};
        for (size_t i = line.first; i < line.end; ++i) Place(layout, text.glyphs[i], pen);
        for (const ShapedGlyph& glyph : ending) Place(layout, glyph, pen);
    }
    // Taken after the loop, because cutting has changed the widths of lines.
    layout.size = breaker.Size() * layout.scale;
    layout.lineCount = static_cast<int>(breaker.lines.size());
    return layout;
}

}  // namespace busline
