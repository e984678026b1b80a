#include "art/sprites/sprites.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

/// One to one on a 1440p screen, and exactly the second mipmap on a 720p one.
constexpr float kPixelsPerUnit = 4.0f / 3;
constexpr int kWidestSprite = 2048;
/// A sprite of more pixels is drawn again whenever the graphics card wants them, and holds none meanwhile.
constexpr int kMostPixelsKept = 128 * 128;
/// From this width a sprite is painted in bands side by side: a picture that fills the screen would otherwise keep the
/// first screen waiting.
constexpr int kWidestInOnePiece = 1024;
constexpr int kBands = 3;

std::optional<Bitmap> Draw(const std::string& name, int pixels) {
    const std::optional<std::string> svg = Resources::Read(fmt::format("svg/{}.svg", name));
    if (!svg) return std::nullopt;
    return pixels > kWidestInOnePiece ? Bitmap::FromSvgInBands(*svg, pixels, kBands) : Bitmap::FromSvg(*svg, pixels);
}

SpritePtr MakeSvgSprite(const std::string& name, float width, bool isShownSoon) {
    const int pixels = Clamp(RoundToInt(width * kPixelsPerUnit), 16, kWidestSprite);
    return Cached(fmt::format("svg/{}@{}", name, pixels), [&]() -> SpritePtr {
        std::optional<Bitmap> bitmap = Draw(name, pixels);
        if (!bitmap) {
            Log::Error("[Art] Cannot draw svg/{}.svg", name);
            return nullptr;
        }
        const IVec2 size{bitmap->Width(), bitmap->Height()};
        if (size.x * size.y <= kMostPixelsKept) return MakeSprite(std::move(*bitmap));
        Repaint repaint = [name, pixels, size] { return Draw(name, pixels).value_or(Bitmap(size.x, size.y)); };
        return isShownSoon ? MakeSpriteShownSoon(std::move(*bitmap), std::move(repaint))
                           : MakeSprite(*bitmap, std::move(repaint));
    });
}

}  // namespace

SpritePtr SvgSprite(const std::string& name, float width) { return MakeSvgSprite(name, width, false); }

SpritePtr SvgSpriteShownSoon(const std::string& name, float width) { return MakeSvgSprite(name, width, true); }

}  // namespace busline::art
