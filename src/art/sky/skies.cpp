#include "art/sky/skies.h"

#include <array>

#include "art/tools/painter.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

// The picture goes round the compass twice: no view is wide enough to show the same cloud in two places.
constexpr int kWidth = 2048;
constexpr int kHeight = 512;
constexpr float kRepeats = 2;
/// A circle in the sky is this many times as wide as it is tall in the picture.
constexpr float kStretch = kWidth * kRepeats / (2 * kPi) / kHeight;

struct Palette {
    Color horizon;
    Color low;
    Color high;
    Color zenith;
    Color cloudTop;
    Color cloudBase;
    Color farHills;
    Color nearHills;
    int clouds;
    float cloudSize;
    float cloudBlur;  ///< The share of a puff's radius over which it fades.
};

constexpr std::array<Palette, 3> kPalettes{{
    {Hex(0xCFE8EE), Hex(0x8FD0F6), Hex(0x3F9BEE), Hex(0x2468D2), Hex(0xFFFDF6), Hex(0xC3D9F0), Hex(0xA3CBE4),
     Hex(0x93C3C6), 20, 1, 0.14f},
    {Hex(0x9BA9B3), Hex(0x8593A1), Hex(0x5F6D7E), Hex(0x4A5667), Hex(0x8F9CAA, 0.75f), Hex(0x505C6D, 0.75f),
     Hex(0x8796A3), Hex(0x7C8E97), 75, 1.6f, 0.6f},
    {Hex(0x26325A), Hex(0x1D2A58), Hex(0x0E173D), Hex(0x060A22), Hex(0x3D4C7E, 0.7f), Hex(0x1A2450, 0.7f),
     Hex(0x1A2448), Hex(0x141C3A), 10, 1, 0.35f},
}};

const Palette& PaletteOf(Weather weather) { return kPalettes[static_cast<size_t>(weather)]; }

/// Heights are pixels above the horizon; x wraps around.
void Lay(Bitmap& sky, int x, int height, Color color) { sky.Blend((x + kWidth) % kWidth, kHeight - 1 - height, color); }

Bitmap Gradient(const Palette& palette) {
    Bitmap sky(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const float up = 1 - static_cast<float>(y) / kHeight;
        Color color = Lerp(palette.horizon, palette.low, InverseLerp(0.02f, 0.17f, up));
        color = Lerp(color, palette.high, InverseLerp(0.1f, 0.5f, up));
        color = Lerp(color, palette.zenith, InverseLerp(0.4f, 1, up));
        std::fill_n(&sky.At(0, y), kWidth, Pack(color));
    }
    return sky;
}

struct Cloud {
    Vec2 base;
    float height;
    float opacity;
};

/// One round puff, lit from above and cut off by the cloud's flat underside.
void PaintPuff(Bitmap& sky, const Palette& palette, const Cloud& cloud, Vec2 center, float radius) {
    const float blur = std::max(radius * palette.cloudBlur, 1.5f);
    for (int y = FloorToInt(std::max(center.y - radius, cloud.base.y)); y < center.y + radius; ++y) {
        const float aboveBase = static_cast<float>(y) - cloud.base.y;
        const float light =
            0.25f + 0.95f * aboveBase / cloud.height + 0.3f * (static_cast<float>(y) - center.y) / radius;
        const Color color = Lerp(palette.cloudBase, palette.cloudTop, light);
        const float opacity = color.a * cloud.opacity * SmoothStep(aboveBase / (1.5f * blur));
        for (int x = FloorToInt(center.x - radius * kStretch); x < center.x + radius * kStretch; ++x) {
            const float inside = radius - Length((Vec2{x, y} - center) / Vec2{kStretch, 1});
            if (inside > 0) Lay(sky, x, y, color.WithAlpha(opacity * SmoothStep(inside / blur)));
        }
    }
}

/// The lower a cloud stands the farther away it is: smaller, flatter and paler.
void PaintClouds(Bitmap& sky, const Palette& palette, Rng& rng) {
    constexpr int kPuffs = 16;
    constexpr float kGoldenStep = 0.618f;  // Spreads them evenly without lining them up.
    for (int i = 0; i < palette.clouds; ++i) {
        const float nearness = std::pow(static_cast<float>(i) / static_cast<float>(palette.clouds), 1.4f);
        const float height = Lerp(20, 52, nearness) * rng.Range(0.75f, 1.25f) * palette.cloudSize;
        const float halfWidth = height * rng.Range(1.8f, 2.8f);
        const Cloud cloud{{Repeat(static_cast<float>(i) * kGoldenStep, 1) * kWidth, Lerp(48, 290, nearness)},
                          height,
                          Lerp(0.5f, 1, nearness * 3)};
        for (int puff = 0; puff < kPuffs; ++puff) {
            const float tier = 1 - static_cast<float>(puff) / kPuffs;
            const float side = rng.Range(-1, 1) * (1 - 0.7f * tier);
            const float radius = height * rng.Range(0.34f, 0.52f) * (1 - 0.45f * std::abs(side));
            PaintPuff(sky, palette, cloud,
                      cloud.base + Vec2{side * halfWidth, radius * 0.3f + tier * tier * height * 0.5f}, radius);
        }
    }
}

void PaintHills(Bitmap& sky, Color color, Color haze, float tallest, int peaks) {
    for (int x = 0; x < kWidth; ++x) {
        const float noise = TiledNoise({static_cast<float>(x) / kWidth, 0.3f}, peaks, 4, static_cast<uint32_t>(peaks));
        const float ridge = tallest * Lerp(0.25f, 1, InverseLerp(0.25f, 0.75f, noise));
        for (int y = 0; y < ridge; ++y) {
            const auto height = static_cast<float>(y);
            Lay(sky, x, y, Lerp(haze, color, 1.8f * height / tallest).WithAlpha(Clamp01(ridge - height)));
        }
    }
}

Bitmap PaintSky(const Palette& palette) {
    Rng rng(11);
    Bitmap sky = Gradient(palette);
    PaintClouds(sky, palette, rng);
    PaintHills(sky, palette.farHills, palette.horizon, 66, 7);
    PaintHills(sky, palette.nearHills, palette.horizon, 42, 11);
    return sky;
}

/// Only one weather shows at a time, so each sky is painted when it is first drawn and kept on the graphics card.
TexturePtr SkyTexture(const Palette& palette) {
    return MakeTexture({kWidth, kHeight}, {.mipmaps = false}, [&palette] { return PaintSky(palette); });
}

}  // namespace

Color HorizonColor(Weather weather) { return PaletteOf(weather).horizon; }

MaterialPtr MakeSky(Weather weather) {
    const std::string name = fmt::format("Sky {}", static_cast<int>(weather));
    return MakeMaterial({.name = name,
                         .shader = shaders::kSky,
                         .texture = Cached(name, [&] { return SkyTexture(PaletteOf(weather)); }),
                         .textureScale = {kRepeats, 1}});
}

}  // namespace busline::art
