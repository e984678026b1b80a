#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace busline {

/// A stretch of text between tags.
struct TextSpan {
    std::u32string characters;
    Weight weight = Weight::Regular;
    float size = 0;
    std::optional<Color> color;
};

/// A tag that is unknown or malformed stays as text. One that is never closed lasts to the end.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace busline
