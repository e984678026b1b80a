#include "engine/text/glyph_atlas.h"

namespace busline {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 4;
constexpr int kGutter = 1;   ///< Clear pixels around each glyph, for filtering to fade into.
constexpr float kSteps = 2;  ///< Sizes and spreads to a pixel.
constexpr float kLargestSpread = 32;
/// Pixels on a side of the white patch in the top left corner of a page: sampled in its middle, filtering finds only
/// white. A clear pixel parts it from the glyphs, whose edges are filtered too.
constexpr int kWhiteSide = 4;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, uint32_t index, float pixelSize, int shift,
                                          float spread) {
    const int sizeSteps = RoundToInt(Clamp(pixelSize, 1, kLargestSize) * kSteps);
    const int spreadSteps = CeilToInt(Clamp(spread, 0, kLargestSpread) * kSteps);
    const std::tuple key{&face, index, sizeSteps, shift, spreadSteps};
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    Entry entry = Pack(face.Rasterize(index, static_cast<float>(sizeSteps) / kSteps,
                                      static_cast<float>(shift) / kShifts, static_cast<float>(spreadSteps) / kSteps));
    return entries[key] = std::move(entry);
}

Vec2 GlyphAtlas::WhiteUv() { return Vec2{kWhiteSide / 2.0f, kPageSide - kWhiteSide / 2.0f} / float{kPageSide}; }

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphImage& image) {
    const IVec2 size = image.size + 2 * kGutter;
    if (image.coverage.empty() || size.x > kPageSide || size.y > kPageSide) return {};

    if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > kPageSide) {
        // What is being drawn from the old pages keeps them until it is done.
        if (pageCount++ % kMostPages == 0) {
            entries.clear();
            pages.clear();
        }
        // The glyphs are white, and only their coverage is kept.
        CoverageMap coverage(kPageSide, kPageSide);
        for (int y = 0; y < kWhiteSide; ++y) {
            for (int x = 0; x < kWhiteSide; ++x) coverage.At(x, y) = 255;
        }
        page = std::make_shared<Texture>(std::move(coverage), Wrap::Clamp);
        pages.push_back(page.get());
        cursor = {kWhiteSide + 1, 0};
        shelfHeight = kWhiteSide + 1;
    }

    // Only the room beyond the cursor is written: the glyphs drawn already stay as they were.
    CoverageMap& pixels = page->AddToCoverage();
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) pixels.At(cursor.x + kGutter + x, cursor.y + kGutter + y) = *coverage++;
    }

    const Vec2 inPage{cursor.x, kPageSide - cursor.y - size.y};
    const Vec2 fromPen{image.bearing.x - kGutter, image.bearing.y + kGutter - size.y};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return {
        page, {inPage / float{kPageSide}, (inPage + Vec2{size}) / float{kPageSide}}, {fromPen, fromPen + Vec2{size}}};
}

}  // namespace busline
