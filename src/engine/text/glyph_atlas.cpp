#include "engine/text/glyph_atlas.h"

namespace busline {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 4;
constexpr int kGutter = 1;   ///< Clear pixels around each glyph, for filtering to fade into.
constexpr float kSteps = 2;  ///< Sizes and spreads to a pixel.
constexpr float kLargestSpread = 32;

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

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphImage& image) {
    const IVec2 size = image.size + 2 * kGutter;
    if (image.coverage.empty() || size.x > kPageSide || size.y > kPageSide) return {};

    if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > kPageSide) {
        // What is being drawn from the old pages keeps them until it is done.
        if (pageCount++ % kMostPages == 0) entries.clear();
        page = MakeTexture(Bitmap(kPageSide, kPageSide, Grey(1, 0)), {.wrap = Wrap::Clamp, .mipmaps = false});
        cursor = {0, 0};
        shelfHeight = 0;
    }

    Bitmap& pixels = page->Edit();
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x)
            pixels.At(cursor.x + kGutter + x, cursor.y + kGutter + y).a = *coverage++;
    }

    const Vec2 inPage{cursor.x, kPageSide - cursor.y - size.y};
    const Vec2 fromPen{image.bearing.x - kGutter, image.bearing.y + kGutter - size.y};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return {
        page, {inPage / float{kPageSide}, (inPage + Vec2{size}) / float{kPageSide}}, {fromPen, fromPen + Vec2{size}}};
}

}  // namespace busline
