/*
 * Turns image files held in memory into bitmaps and bitmaps into PNG bytes, through SDL and
 * SDL_image. Decoding reads the picture's size out of the header first, then hands the bytes to a
 * decoder and copies the surface it returns. A drawing can also be painted in horizontal bands on
 * several threads: its root tag is parsed, each thread gets the drawing with a lower box, and the
 * pieces are joined. Where the tag does not allow that, or a band comes out wrong, the drawing is
 * painted whole instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/bitmap.h"

namespace busline {
namespace {

constexpr uint32_t kLongestSide = 8192;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes in place, so they must outlive it.
StreamPtr Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

// Takes ownership of the surface, which may be null after a failed load; the result is then empty.
std::optional<Bitmap> TakePixels(SDL_Surface* loaded) {
    const SurfacePtr original(loaded, &SDL_FreeSurface);
    const SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          &SDL_FreeSurface);
    if (!rgba || rgba->w == 0) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface may pad its rows: `pitch` is the distance between
        // them in bytes, which can exceed four times the width.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Color32));
    }
    return bitmap;
}

// Bytes past the end are skipped rather than read, so a truncated file gives a smaller number, or
// 0 when nothing is left. The bytes 00 00 04 00 give 1024.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = at; i < at + length && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

// A PNG opens with 8 bytes of signature, then the length and name of its header chunk at 4 bytes
// each, so the width lies at 16 and the height at 20.
uint32_t LongestPngSide(std::string_view bytes) { return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)); }

/// Walks the segments up to the frame header; 0 when there is none.
uint32_t LongestJpegSide(std::string_view bytes) {
    // Starts behind the two bytes that open the file. A segment's length counts its own two bytes
    // but not the two of the marker: one at 2 with length 16 is followed by the next at 20. Beyond
    // the end `BigEndian` gives 0, which stops the walk.
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xC2;
        // Behind the marker come two bytes of length and one of precision, then the height and the
        // width.
        if (isFrameHeader) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // SDL hands back the stream it was given, whose `data1` holds the string that `EncodePng` put
    // there.
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

/// The outermost element of a drawing and the box that it shows.
struct Root {
    size_t start = 0;
    size_t end = 0;
    std::array<float, 4> viewBox{};  ///< Left, top, width, height.
};

/// Where the value of an attribute lies in a tag.
std::optional<std::pair<size_t, size_t>> ValueOf(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        // The name must follow white space and be followed at once by an equals sign and a quote,
        // so that "width" is not found inside "stroke-width".
        const bool isWhole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && rest.size() > 1 &&
                             rest[0] == '=' && (rest[1] == '"' || rest[1] == '\'');
        if (!isWhole) continue;
        const size_t first = at + name.size() + 2;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const size_t last = tag.find(rest[1], first);
        if (last == std::string_view::npos) return std::nullopt;
        return std::pair(first, last - first);
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const auto value = ValueOf(tag, name);
    return value ? std::optional(tag.substr(value->first, value->second)) : std::nullopt;
}

std::optional<Root> FindRoot(std::string_view svg) {
    Root root{.start = svg.find("<svg ")};
    if (root.start == std::string_view::npos) return std::nullopt;
    // `end` is the place of the closing bracket itself, which the tag therefore lacks and `Band`
    // copies along with the rest.
    root.end = svg.find('>', root.start);
    if (root.end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(root.start, root.end - root.start);
    const auto box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    const char* next = box->data();
    const char* const boxEnd = box->data() + box->size();
    for (float& value : root.viewBox) {
        while (next < boxEnd && (*next == ' ' || *next == ',')) ++next;
        const auto [after, error] = std::from_chars(next, boxEnd, value);
        if (error != std::errc{}) return std::nullopt;
        next = after;
    }
    // Other units or a box of another shape would scale the drawing as the bands cannot.
    for (const auto& [name, side] : {std::pair("width", root.viewBox[2]), {"height", root.viewBox[3]}}) {
        const auto given = Attribute(tag, name);
        float value = 0;
        const char* const end = given ? given->data() + given->size() : nullptr;
        // The number must fill the whole attribute and equal the box's side: "800" passes for a
        // box 800 wide, "800px" or "100%" does not.
        if (!given || std::from_chars(given->data(), end, value).ptr != end || value != side) return std::nullopt;
    }
    // `FromSvgInBands` divides by the box's width, so a box without area is refused here.
    if (root.viewBox[2] <= 0 || root.viewBox[3] <= 0) return std::nullopt;
    return root;
}

/// The tag with the value of an attribute that it has replaced.
std::string WithValue(std::string tag, std::string_view name, const std::string& value) {
    // The attribute must exist. `FindRoot` has checked that for the three it reads, and `Band`
    // replaces two of those. The place is looked up anew each time, as a replaced value may have
    // another length.
    const auto [first, length] = *ValueOf(tag, name);
    return tag.replace(first, length, value);
}

/// The drawing cut to the rows from `top`, `height` high, of its box.
std::string Band(std::string_view svg, const Root& root, float top, float height) {
    const auto [left, boxTop, width, boxHeight] = root.viewBox;
    std::string tag(svg.substr(root.start, root.end - root.start));
    // Moving the box down and shortening it, with the height to match, keeps the scale. For a box
    // of "0 0 100 50", a top of 25 and a height of 25 give "0 25 100 25".
    tag = WithValue(std::move(tag), "viewBox", fmt::format("{} {} {} {}", left, boxTop + top, width, height));
    tag = WithValue(std::move(tag), "height", fmt::format("{}", height));
    return fmt::format("{}{}{}", svg.substr(0, root.start), tag, svg.substr(root.end));
}

}  // namespace

std::optional<Bitmap> Bitmap::FromSvgInBands(std::string_view svg, int width, int bands) {
    const std::optional<Root> root = FindRoot(svg);
    if (!root || bands < 2) return FromSvg(svg, width);
    const float scale = static_cast<float>(width) / root->viewBox[2];
    const int height = static_cast<int>(std::ceil(root->viewBox[3] * scale));
    // Rounded up so that the bands cover every row, the last taking what is left: 100 rows in 3
    // bands make 34, 34 and 32.
    const int rows = (height + bands - 1) / bands;
    if (rows < 2 || width <= 0) return FromSvg(svg, width);

    // Given its full size beforehand, so each thread writes to an element of its own and needs no
    // lock.
    std::vector<std::optional<Bitmap>> painted(static_cast<size_t>(bands));
    {
        // The threads are joined when this block ends, so all bands are finished before they are
        // read below.
        std::vector<std::jthread> painters;
        for (int band = 0; band < bands; ++band) {
            const int first = band * rows;
            const int count = std::min(rows, height - first);
            // Rounding up can use up the rows early: 5 rows in 4 bands make 2, 2 and 1, and the
            // fourth has none.
            if (count <= 0) break;
            painters.emplace_back([&, band, first, count] {
                painted[band] = FromSvg(Band(svg, *root, first / scale, count / scale), width, count);
            });
        }
    }
    Bitmap whole(width, height);
    for (int band = 0, first = 0; first < height; ++band, first += rows) {
        const std::optional<Bitmap>& part = painted[band];
        // A band that failed or came out in another size would leave a gap or shift the rows.
        if (!part || part->Width() != width || part->Height() != std::min(rows, height - first)) {
            return FromSvg(svg, width);
        }
        std::ranges::copy(part->Pixels(), whole.pixels.begin() + static_cast<ptrdiff_t>(first) * width);
    }
    return whole;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The size is read first, as a tiny file may claim gigabytes of pixels.
    const bool isPng = bytes.starts_with("\x89PNG");
    // Anything but a PNG or JPEG gets 0 and is refused below, as is a JPEG whose frame header was
    // not found.
    const uint32_t side = isPng ? LongestPngSide(bytes) : bytes.starts_with("\xFF\xD8") ? LongestJpegSide(bytes) : 0;
    if (side == 0 || side > kLongestSide) return std::nullopt;

    // The decoders set themselves up on first use, which two threads must not do at once.
    static std::once_flag prepared;
    std::call_once(prepared, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    const StreamPtr stream = Reading(bytes);
    // The loaders leave the stream open; `stream` closes it after the pixels are taken.
    return TakePixels(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the bitmap's pixels and does not free them. The cast is needed because
    // SDL takes a mutable pointer even for a surface that is only read.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{.write = &AppendToString};
    stream.hidden.unknown.data1 = &png;
    // The 0 keeps SDL from closing the stream, which lives on the stack. Without a surface the
    // string stays empty.
    if (surface) IMG_SavePNG_RW(surface.get(), &stream, 0);
    return png;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const StreamPtr stream = Reading(svg);
    return stream ? TakePixels(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

}  // namespace busline
