#pragma once

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace busline {

/// The glyphs that have been drawn lately, each at the very size in pixels at which it was wanted.
class GlyphAtlas : public System {
public:
    struct Entry {
        TexturePtr texture;  ///< Empty for a blank.
        Rect uv;
        Rect quad;  ///< Pixels from the pen, y up.
    };

    /// Small text is spaced evenly only when its glyphs can begin inside a pixel.
    static constexpr int kShifts = 3;
    static constexpr float kLargestSize = 320;

    /// `shift` counts up to `kShifts`. The entry is valid until the next call.
    const Entry& Find(const Typeface& face, uint32_t index, float pixelSize, int shift, float spread);
    /// Whether the texture is one of the pages that the glyphs found lately lie on.
    bool IsPage(const Texture* texture) const { return std::ranges::find(pages, texture) != pages.end(); }
    /// Every page holds a patch of opaque white here, so that flat colour can be drawn along with the text in one
    /// batch.
    static Vec2 WhiteUv();

private:
    Entry Pack(const GlyphImage& image);

    std::map<std::tuple<const Typeface*, uint32_t, int, int, int>, Entry> entries;
    TexturePtr page;
    std::vector<const Texture*> pages;  ///< Since the entries were last cleared.
    int pageCount = 0;
    IVec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace busline
