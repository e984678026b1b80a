#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace busline {

/// How much of each pixel a glyph covers.
struct GlyphImage {
    IVec2 size{0};
    IVec2 bearing{0};  ///< From the pen to the top left pixel, y up.
    std::vector<uint8_t> coverage;
};

/// One font file, opened on first use. Any thread may use it. A missing file has no characters.
class Typeface {
public:
    /// In ems.
    struct Glyph {
        uint32_t index;
        uint32_t character;
        float advance;
        Vec2 offset;
    };

    /// `thickening` widens every stroke by so many ems.
    Typeface(const std::string& path, float thickening);
    ~Typeface();

    static const Typeface& Icons();
    /// The first typeface that has the character, if any.
    static const Typeface* For(char32_t character, Font font, Weight weight);

    bool Has(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view run) const;
    /// `shift` moves it right by a fraction of a pixel, and `spread` thickens it by so many pixels all round.
    GlyphImage Rasterize(uint32_t index, float pixelSize, float shift, float spread) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

inline bool IsSinhala(char32_t character) { return character >= 0x0D80 && character <= 0x0DFF; }

}  // namespace busline
