#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace busline {

/// Pixels in memory with straight alpha, row 0 at the top. Any thread may use one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, Pack(fill)) {}

    /// PNG or JPEG. Nothing for malformed data or an unreasonable size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Shapes and gradients; text and filters are not drawn. A side given as 0 keeps the drawing's proportions.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height = 0);
    /// The same at the drawing's proportions, painted in bands of rows, each on a thread of its own: a large picture
    /// is ready sooner. Each band is a drawing of its own that its rows bound, so a curve is followed in slightly other
    /// steps and a few pixels along an edge may differ by a little coverage. Painted whole where the drawing does not
    /// give its size and its view box in plain numbers.
    static std::optional<Bitmap> FromSvgInBands(std::string_view svg, int width, int bands);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    const std::vector<Color32>& Pixels() const { return pixels; }

    /// Lays `color` over a pixel. Outside the bitmap nothing happens.
    void Blend(int x, int y, Color color);
    void Blend(const Bitmap& other, IVec2 topLeft, Color tint = kWhite);

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// How much of each pixel a white shape covers, in one byte, row 0 at the top: a quarter of a `Bitmap` of it. Any
/// thread may use one.
class CoverageMap {
public:
    CoverageMap() = default;
    CoverageMap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace busline
