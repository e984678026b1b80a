#include "art/sprites/sprites.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

/// One to one on a 1440p screen, and exactly the second mipmap on a 720p one.
constexpr float kPixelsPerUnit = 4.0f / 3;
constexpr int kWidestSprite = 2048;

}  // namespace

SpritePtr SvgSprite(const std::string& name, float width) {
    const int pixels = Clamp(RoundToInt(width * kPixelsPerUnit), 16, kWidestSprite);
    return Cached(fmt::format("svg/{}@{}", name, pixels), [&]() -> SpritePtr {
        const std::optional<std::string> svg = Resources::Read(fmt::format("svg/{}.svg", name));
        if (auto bitmap = svg ? Bitmap::FromSvg(*svg, pixels) : std::nullopt) return MakeSprite(std::move(*bitmap));
        Log::Error("[Art] Cannot draw svg/{}.svg", name);
        return nullptr;
    });
}

}  // namespace busline::art
