/*
 * Follows text from markup through shaping and layout to painted pixels. Shaping turns a string
 * and a style into characters and glyphs, layout fits those into a box by wrapping, shrinking and
 * cutting, and painting puts the result on a bitmap. The cases lean on what easily goes wrong:
 * broken tags and bytes, scripts whose glyphs change order, boxes too small to hold anything, and
 * several threads painting at once.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/strings.h"
#include "engine/text/paint_text.h"
#include "engine/text/text_layout.h"

namespace busline {
namespace {

// The style goes to both steps, since shaping and layout each need it; giving them different ones
// would test a mixture.
TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 box) {
    return LayOutText(ShapeText(text, style), style, box);
}

TEST(RichText, ObeysItsTagsAndShowsAnythingElse) {
    // Tags that parse vanish, even closing ones with nothing to close, while malformed ones stay
    // as plain text. Broken UTF-8 gives one replacement character a byte here: one for FF and two
    // for the unfinished E0 B6.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#F00>b</color><size=150%>c</size>", "abc"},
        {"a<br>b", "a\nb"},
        {"</b></color></size>a<b>", "a"},
        {"1 < 2 <<b>3 > 2", "1 < 2 <3 > 2"},
        {"<color=#GG0000>a<size=big>b<i>c<color=", "<color=#GG0000>a<size=big>b<i>c<color="},
        {"\xFF<b>\xE0\xB6", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(EncodeUtf8(ShapeText(markup, {}).characters), shown);
    // With rich text off, the same markup must come through letter for letter.
    EXPECT_EQ(ShapeText("<b>a</b>", {.isRich = false}).characters, U"<b>a</b>");
}

TEST(RichText, NestedTagsUnwind) {
    const auto glyphs = ShapeText("<color=#F00>a<size=64><color=white><b>b</b></color></size>c</color>d", {}).glyphs;
    ASSERT_EQ(glyphs.size(), 4U);
    EXPECT_EQ(glyphs[1].color, kWhite);
    EXPECT_EQ(glyphs[1].size, 64);
    EXPECT_NE(glyphs[1].face, glyphs[0].face);
    // The white closed before this letter, so the colour falls back to the red still open around
    // it, and the size to the default of 32.
    EXPECT_EQ(glyphs[2].color, Hex(0xFF0000));
    EXPECT_EQ(glyphs[2].size, 32);
    // No colour at all, rather than white, marks a glyph that leaves its colour to whoever draws
    // it.
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST(Shaping, EveryScriptAndSymbolHasAGlyphInEitherFont) {
    for (const Font font : {Font::Latin, Font::Sinhala}) {
        const ShapedText text = ShapeText(
            "Bus ශ්‍රී ලංකා தமிழ் "
            "✓✗⚠️→↔▶⭐★…•–×≥━✅❌⏳🎉💰💎🚍🧪",
            {.font = font});
        for (const ShapedGlyph& glyph : text.glyphs) {
            // Index 0 is the glyph a font shows for a character it lacks.
            EXPECT_NE(glyph.index, 0U) << EncodeUtf8(text.characters.substr(glyph.character, 1));
        }
    }
    // The icon font joins the letters of a whole name into a single glyph.
    EXPECT_EQ(ShapeText("directions_bus", {.font = Font::Icons}).glyphs.size(), 1U);
}

TEST(Shaping, ASinhalaVowelSignMovesAheadOfItsConsonant) {
    const auto syllable = ShapeText("කෙ", {}).glyphs;
    // The vowel sign is stored after the consonant but drawn before it, so the consonant is found
    // at index 1.
    ASSERT_EQ(syllable.size(), 2U);
    EXPECT_EQ(syllable[1].index, ShapeText("ක", {}).glyphs[0].index);
}

TEST(TextLayout, WrapsThenShrinksThenCuts) {
    const std::string text = "next stop market square";
    const float half = MeasureText("market square", {}).x;
    // A box of zero sets no limit. The others are chosen so that two lines fit at full size in a
    // height of 80, fit only when shrunk in 60, and cannot fit in a quarter of that room, where
    // the text is cut as well.
    const struct {
        Vec2 box;
        int lines;
        bool isShrunk;
        bool isCut;
    } cases[] = {{{0, 0}, 1, false, false},
                 {{half, 80}, 2, false, false},
                 {{half, 60}, 2, true, false},
                 {{half / 2, 20}, 1, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.box.y);
        const TextLayout layout = LayOut(text, {}, each.box);
        EXPECT_EQ(layout.lineCount, each.lines);
        EXPECT_EQ(layout.scale < 1, each.isShrunk);
        EXPECT_EQ(layout.isCut, each.isCut);
        EXPECT_TRUE(each.box.x == 0 || (layout.size.x < each.box.x + 0.1f && layout.size.y < each.box.y + 0.1f));
    }
    EXPECT_EQ(LayOut("Mahiyanganaya", {}, {160, 500}).lineCount, 1) << "a word shrinks sooner than split";
}

TEST(TextLayout, AnyTextSurvivesAnyBox) {
    Bitmap bitmap(16, 16);
    for (const char* text : {"", "\n\n", "   ", "ා්‍", "\u200D\uFE0F", "-", "<size=99999>W", "a\r\n\tb \xC3"}) {
        // A negative width must be survived too, not just an empty box.
        for (const Vec2 box : {Vec2{0, 0}, Vec2{1, 1}, Vec2{-5, 40}}) {
            EXPECT_GE(LayOut(text, {}, box).lineCount, 1);
            PaintText(bitmap, text, {{0, 0}, box}, kWhite);
        }
    }
}

TEST(PaintText, StaysInItsBoxAndPaintsAlikeOnEveryThread) {
    const Rect box{{20, 10}, {140, 50}};
    std::vector<Bitmap> signs(4, Bitmap(160, 60));
    {
        // The threads join when this vector goes at the end of the block, so the signs are
        // complete before they are read. Each thread has a bitmap of its own.
        std::vector<std::jthread> painters;
        for (Bitmap& sign : signs) painters.emplace_back([&] { PaintText(sign, "Kandy මහනුවර", box, kWhite); });
    }
    int inked = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 160; ++x) {
            // Faint edge pixels are passed over; just those at least half opaque count as ink and
            // must lie in the box.
            if (signs[0].At(x, y).a < 128) continue;
            ++inked;
            ASSERT_TRUE(box.Contains({x, y}));
        }
    }
    // Without this, painting nothing would pass the loop above.
    EXPECT_GT(inked, 100);
    for (const Bitmap& sign : signs) EXPECT_TRUE(sign.Pixels() == signs[0].Pixels());
}

}  // namespace
}  // namespace busline
