#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/render/bitmap.h"

namespace busline {
namespace {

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

}  // namespace

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const StreamPtr stream = Reading(svg);
    return stream ? TakePixels(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

}  // namespace busline
