#pragma once

#include "engine/text/shaped_text.h"

namespace busline {

struct PlacedGlyph {
    ShapedGlyph glyph;  ///< At the size that fitted.
    Vec2 pen{0};        ///< On the baseline, from the top left of the box, y down.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};
    int lineCount = 0;
    float scale = 1;     ///< Below 1 when it was shrunk.
    bool isCut = false;  ///< It ends in an ellipsis.
};

/// A side of 0 sets no limit, and the text is aligned around that edge.
TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box);

}  // namespace busline
