#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace busline {

/// Text in a rectangle; a side of 0 sets no limit. Its fields may change at any time, and it is shaped again only
/// when they have. It is no touch target unless made one.
class Label : public Graphic, public LayoutContent {
public:
    Label() { isTouchTarget = false; }

    std::string text;
    TextStyle style;

    /// The text as it is read, without its tags.
    std::string PlainText() const;
    /// As it now stands in the rectangle.
    const TextLayout& Layout() const;
    /// Where the glyphs lie, in `LocalRect` space.
    Rect TextRect() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    void Paint(GraphicPainter& painter) override;
    void PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance) override;
    void PaintGlyphs(GraphicPainter& painter, Color glyphColor, float spread) const;
    Vec2 Measure(float width) const;

    struct Cache {
        std::string text;
        TextStyle style;
        ShapedText shaped;
        float naturalWidth = 0;
        float measuredWidth = -1;
        float measuredHeight = 0;
        Vec2 box{-1};
        TextLayout layout;
    };

    Cache& Shaped() const;

    mutable Cache cache;
};

/// An empty pointer is skipped.
inline void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace busline
