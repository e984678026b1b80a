#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace busline {

class Typeface;

/// Half the height of a capital, in ems. Lines and icons are centred on this height above the baseline.
inline constexpr float kTextMiddle = 0.364f;

struct ShapedGlyph {
    const Typeface* face = nullptr;
    uint32_t index = 0;      ///< 0 when no typeface has the character.
    uint32_t character = 0;  ///< Where its cluster begins in `ShapedText::characters`.
    float size = 0;
    float advance = 0;
    Vec2 offset{0};
    std::optional<Color> color;  ///< From a tag.
};

/// A text turned into glyphs, not yet broken into lines. It serves for any box and any scale.
struct ShapedText {
    std::u32string characters;  ///< Without the tags.
    std::vector<ShapedGlyph> glyphs;
};

ShapedText ShapeText(std::string_view text, const TextStyle& style);

}  // namespace busline
