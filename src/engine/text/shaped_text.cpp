/*
 * Turns a styled string into one row of glyphs, ready to be broken into lines. Shaper takes the
 * spans in reading order, splits them into runs that a single typeface can shape, and appends the
 * glyphs. Each glyph points back into the characters gathered so far, so a span's characters must
 * be appended before its runs are shaped.
 */
#include "engine/text/shaped_text.h"

#include "engine/core/strings.h"
#include "engine/text/characters.h"
#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace busline {
namespace {

/// More than any screen can show; it bounds the work that outside text can cause.
constexpr size_t kLongestText = 32 * 1024;

/// There is no colour font, so icons stand in for emoji.
constexpr std::pair<char32_t, std::u32string_view> kEmojiIcons[] = {
    {U'⏰', U"alarm"},          {U'⏳', U"hourglass_top"}, {U'⚡', U"bolt"},          {U'✅', U"check_circle"},
    {U'❌', U"close"},          {U'➕', U"add"},           {U'⭐', U"star"},          {U'🎉', U"celebration"},
    {U'🎊', U"celebration"},    {U'🎥', U"videocam"},      {U'🎬', U"movie"},         {U'🎮', U"sports_esports"},
    {U'🏠', U"home"},           {U'👆', U"touch_app"},     {U'💎', U"diamond"},       {U'💰', U"paid"},
    {U'💾', U"save"},           {U'📊', U"bar_chart"},     {U'📍', U"place"},         {U'📢', U"campaign"},
    {U'📥', U"download"},       {U'🔄', U"sync"},          {U'🔥', U"whatshot"},      {U'🗺', U"map"},
    {U'🚀', U"rocket_launch"},  {U'🚗', U"drive_eta"},     {U'🛑', U"report"},        {U'🚌', U"directions_bus"},
    {U'🚍', U"directions_bus"}, {U'⚠', U"warning"},        {U'━', U"horizontal_rule"}};
constexpr std::u32string_view kAnyEmojiIcon = U"mood";

std::u32string_view IconFor(char32_t character, bool hasTypeface) {
    for (const auto& [emoji, icon] : kEmojiIcons) {
        if (character == emoji) return icon;
    }
    // An emoji from the table gets its icon even where a typeface has the character. The general
    // icon is only for the rest of these ranges, when no typeface does.
    const bool isEmoji = (character >= 0x1F000 && character <= 0x1FAFF) || (character >= 0x2600 && character < 0x27C0);
    return isEmoji && !hasTypeface ? kAnyEmojiIcon : U"";
}

class Shaper {
public:
    explicit Shaper(const TextStyle& style) : style(style) {}

    ShapedText text;

    void Add(const TextSpan& span) {
        std::u32string characters = span.characters;
        // Control characters are shaped as spaces, but the originals go into text.characters,
        // where the layout looks for line breaks. The replacement is one for one, so an index into
        // either string means the same character.
        std::ranges::replace_if(characters, [](char32_t each) { return each < ' ' || each == 0x7F; }, U' ');
        const size_t first = text.characters.size();
        text.characters += span.characters;
        if (style.font == Font::Icons) return AddRun(Typeface::Icons(), characters, span, first);

        for (size_t start = 0, end = 0; start < characters.size(); start = end) {
            const Choice choice = Choose(characters[start], span);
            for (end = start + 1; end < characters.size() && Continues(choice, characters[end], span);) ++end;
            const std::u32string_view run = std::u32string_view(characters).substr(start, end - start);
            AddRun(*choice.face, choice.icon.empty() ? run : choice.icon, span, first + start);
        }
    }

private:
    struct Choice {
        const Typeface* face;
        std::u32string_view icon;
    };

    Choice Choose(char32_t character, const TextSpan& span) const {
        const Typeface* face = Typeface::For(character, style.font, span.weight);
        const std::u32string_view icon = IconFor(character, face != nullptr);
        if (!icon.empty()) return {&Typeface::Icons(), icon};
        // For a character that no typeface has, the face that draws a question mark is used, and
        // the icons if even that is missing.
        if (!face) face = Typeface::For('?', Font::Latin, span.weight);
        return {face ? face : &Typeface::Icons()};
    }

    bool Continues(const Choice& run, char32_t character, const TextSpan& span) const {
        // A Sinhala sign after a letter of another script needs its own typeface all the same.
        if (IsCombining(character) && !IsSinhala(character)) return true;
        // An icon run holds one character and its marks. Two stars in a row must become two runs,
        // or the icon's name would be shaped once for both.
        return run.icon.empty() && Choose(character, span).face == run.face;
    }

    void AddRun(const Typeface& face, std::u32string_view run, const TextSpan& span, size_t first) {
        const bool isIcon = &face == &Typeface::Icons();
        // An icon is moved by 0.364 - 0.5 = -0.136 ems, which takes a middle at half an em down to
        // the middle of the capitals.
        const Vec2 lift{0, isIcon ? kTextMiddle - 0.5f : 0};
        for (const Typeface::Glyph& glyph : face.Shape(run)) {
            // What was shaped for an emoji is the icon's name, whose positions mean nothing in the
            // text and could lie past its end. All glyphs of an icon run point at its first
            // character, which also makes them one cluster that no line break can split.
            const auto character = static_cast<uint32_t>(first + (isIcon ? 0 : glyph.character));
            // Glyphs without an advance, such as marks set over a letter, get no spacing, or they
            // would push the next letter away twice. Elsewhere a spacing of 0.1 adds 4 at a size
            // of 40.
            const bool isSpaced = glyph.advance > 0 && !IsSinhala(text.characters[character]);
            const float advance = glyph.advance + (isSpaced ? style.letterSpacing : 0);
            text.glyphs.push_back({&face, glyph.index, character, span.size, advance * span.size,
                                   (glyph.offset + lift) * span.size, span.color});
        }
    }

    const TextStyle& style;
};

}  // namespace

ShapedText ShapeText(std::string_view text, const TextStyle& style) {
    Shaper shaper(style);
    // The limit counts bytes and is applied before parsing, so tags use it up too.
    for (const TextSpan& span : ParseRichText(text.substr(0, kLongestText), style)) shaper.Add(span);
    return std::move(shaper.text);
}

}  // namespace busline
