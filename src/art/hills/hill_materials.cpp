/*
 * Paints the gravel, tea and sign bitmaps of the hills, then makes materials of them. The two
 * stages are separate functions, and the bitmaps are moved from one to the other.
 */
#include "art/hills/hill_works.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

constexpr int kSide = 256;

/// u runs right across the road and its verges.
Bitmap GravelTexture() {
    constexpr int kWide = 2 * kSide;
    Bitmap bitmap = Shade(kWide, kWide, [](Vec2 uv) {
        // 0 in the middle of the road and 1 at both edges.
        const float out = std::abs(uv.x * 2 - 1);
        const float wander = 0.07f * (TiledNoise(uv, 4, 2, 6) - 0.5f);
        // Peaks where `out` is 0.14 and 0.44, so each half of the road has two ruts; `wander`
        // bends them.
        const float rut = SmoothStep(1 - std::abs(std::abs(out + wander - 0.29f) - 0.15f) / 0.1f);
        const Color earth = Lerp(Hex(0xB47E50), Hex(0xDDB484), 0.5f * rut + 0.6f * TiledNoise(uv, 7, 3, 1));
        const float grass = (out + 0.2f * (TiledNoise(uv, 18, 3, 3) - 0.5f) - 0.76f) * 14;
        return Lerp(earth, Hex(0x6CA238), grass).Shaded(0.8f + 0.26f * TiledNoise(uv, 128, 1, 5));
    });
    Rng rng(8);
    for (int i = 0; i < 1500; ++i) {
        // Kept inside the grass, which starts near 0.76 of the half width, and 3 pixels from the
        // ends, so no stone is cut where the texture repeats.
        const Vec2 stone{rng.Range(0.13f, 0.87f) * kWide, rng.Range(3, kWide - 3)};
        const float radius = rng.Range(0.7f, 2.1f);
        // The shadow goes first, a pixel off, and the stone covers most of it.
        FillCircle(bitmap, stone + 1.0f, radius, Hex(0x5C3C24, 0.55f));
        FillCircle(bitmap, stone, radius, Lerp(Hex(0xA08C78), Hex(0xECDCC0), rng.Value()));
    }
    return bitmap;
}

/// One row of bushes, with its crown at the top and bottom edges and the pickers' path between.
Bitmap TeaTexture() {
    return Shade(kSide, kSide / 4, [](Vec2 uv) {
        // The bitmap is four times as wide as high; this keeps the grain of the leaves square.
        const Vec2 even{uv.x, uv.y / 4};
        // 0 at the crown and about 1 on the path. The noise varies along the row only.
        const float fromCrown = 1 - std::abs(uv.y * 2 - 1) + 0.35f * (TiledNoise({uv.x, 0}, 7, 2) - 0.5f);
        const Color leaves = Lerp(Hex(0x7CC434), Hex(0x3A8428), fromCrown * 1.2f);
        return Lerp(leaves.Shaded(0.78f + 0.4f * TiledNoise(even, 64, 1, 2)), Hex(0x2C4C1C), (fromCrown - 0.68f) * 6);
    });
}

}  // namespace

HillTextures PaintHillTextures(const HillLayout& layout) {
    // The same boards as in `HillWorks`, so the lettering lies where its signs look for it.
    const MapLayout boards = HillBoards(layout);
    return {SignAtlas(boards).Paint(), GravelTexture(), TeaTexture()};
}

TownMaterials PaintHillMaterials(HillTextures textures) {
    TownMaterials materials = PaintTownMaterials(std::move(textures.signs));
    materials.day[Finish::Asphalt] =
        MakeMaterial({.name = "Gravel", .texture = MakeTexture(std::move(textures.gravel), kTownTexture)});
    materials.day[Finish::Field] =
        MakeMaterial({.name = "Tea", .texture = MakeTexture(std::move(textures.tea), kTownTexture)});
    return materials;
}

}  // namespace busline::art
