#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

// Text for signs and boards. Any thread may call these, with or without an engine.
namespace busline {

/// Lays the text over the bitmap, fitted into `box`: pixels from the top left.
///
///     PaintText(sign, "මහනුවර", {{8, 8}, {248, 56}}, kWhite, {.weight = Weight::Bold, .size = 40});
void PaintText(Bitmap& bitmap, std::string_view text, Rect box, Color color, const TextStyle& style = {});

/// The room that the text takes at full size, wrapped at `width` unless that is 0.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0);

}  // namespace busline
