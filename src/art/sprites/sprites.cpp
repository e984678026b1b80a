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

/// Clear texels kept around what a trimmed sprite shows: its edges then hold no colour at any mipmap that the
/// interface reads, so that it looks the same as the whole.
constexpr int kTrimMargin = 8;

std::optional<Bitmap> Draw(const std::string& name, int pixels) {
    const std::optional<std::string> svg = Resources::Read(fmt::format("svg/{}.svg", name));
    if (!svg) return std::nullopt;
    return pixels > kWidestInOnePiece ? Bitmap::FromSvgInBands(*svg, pixels, kBands) : Bitmap::FromSvg(*svg, pixels);
}

/// The part of the bitmap that has any colour, with a margin, in texture coordinates (whose rows run up).
Rect ColouredPart(const Bitmap& bitmap) {
    IVec2 low{bitmap.Width(), bitmap.Height()};
    IVec2 high{-1};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            low = glm::min(low, IVec2{x, y});
            high = glm::max(high, IVec2{x, y});
        }
    }
    if (high.x < 0) return {{0, 0}, {1, 1}};
    const Vec2 size{bitmap.Width(), bitmap.Height()};
    const Vec2 first = Vec2{glm::max(low - kTrimMargin, 0)};
    const Vec2 end = Vec2{glm::min(high + 1 + kTrimMargin, IVec2{size})};
    return {Vec2{first.x, size.y - end.y} / size, Vec2{end.x, size.y - first.y} / size};
}

SpritePtr MakeSvgSprite(const std::string& name, float width, bool isShownSoon, bool isTrimmed = false) {
    const int pixels = Clamp(RoundToInt(width * kPixelsPerUnit), 16, kWidestSprite);
    return Cached(fmt::format("svg/{}@{}{}", name, pixels, isTrimmed ? " trimmed" : ""), [&]() -> SpritePtr {
        std::optional<Bitmap> bitmap = Draw(name, pixels);
        if (!bitmap) {
            Log::Error("[Art] Cannot draw svg/{}.svg", name);
            return nullptr;
        }
        const IVec2 size{bitmap->Width(), bitmap->Height()};
        const std::optional<Rect> part = isTrimmed ? std::optional{ColouredPart(*bitmap)} : std::nullopt;
        SpritePtr sprite;
        if (size.x * size.y <= kMostPixelsKept) {
            sprite = MakeSprite(std::move(*bitmap));
        } else {
            Repaint repaint = [name, pixels, size] { return Draw(name, pixels).value_or(Bitmap(size.x, size.y)); };
            sprite = isShownSoon ? MakeSpriteShownSoon(std::move(*bitmap), std::move(repaint))
                                 : MakeSprite(*bitmap, std::move(repaint));
        }
        if (!part) return sprite;
        Sprite trimmed = *sprite;
        trimmed.uv = *part;
        return std::make_shared<Sprite>(std::move(trimmed));
    });
}

}  // namespace

SpritePtr SvgSprite(const std::string& name, float width) { return MakeSvgSprite(name, width, false); }

SpritePtr SvgSpriteShownSoon(const std::string& name, float width) { return MakeSvgSprite(name, width, true); }

SpritePtr SvgSpriteTrimmed(const std::string& name, float width) { return MakeSvgSprite(name, width, false, true); }

}  // namespace busline::art
