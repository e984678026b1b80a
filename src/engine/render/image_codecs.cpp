#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "engine/render/bitmap.h"

namespace busline {
namespace {

constexpr uint32_t kLongestSide = 8192;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

StreamPtr Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

std::optional<Bitmap> TakePixels(SDL_Surface* loaded) {
    const SurfacePtr original(loaded, &SDL_FreeSurface);
    const SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          &SDL_FreeSurface);
    if (!rgba || rgba->w == 0) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Color32));
    }
    return bitmap;
}

uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = at; i < at + length && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

uint32_t LongestPngSide(std::string_view bytes) { return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)); }

/// Walks the segments up to the frame header; 0 when there is none.
uint32_t LongestJpegSide(std::string_view bytes) {
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isFrameHeader = marker >= 0xC0 && marker <= 0xC2;
        if (isFrameHeader) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The size is read first, as a tiny file may claim gigabytes of pixels.
    const bool isPng = bytes.starts_with("\x89PNG");
    const uint32_t side = isPng ? LongestPngSide(bytes) : bytes.starts_with("\xFF\xD8") ? LongestJpegSide(bytes) : 0;
    if (side == 0 || side > kLongestSide) return std::nullopt;

    // The decoders set themselves up on first use, which two threads must not do at once.
    static std::once_flag prepared;
    std::call_once(prepared, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    const StreamPtr stream = Reading(bytes);
    return TakePixels(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::string Bitmap::EncodePng() const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{.write = &AppendToString};
    stream.hidden.unknown.data1 = &png;
    if (surface) IMG_SavePNG_RW(surface.get(), &stream, 0);
    return png;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const StreamPtr stream = Reading(svg);
    return stream ? TakePixels(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

}  // namespace busline
