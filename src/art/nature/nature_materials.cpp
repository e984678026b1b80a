/*
 * Paints the textures of open country in code and wraps them in materials, one for each finish it
 * covers. `Shade` fills a bitmap from a function of uv, and for plants and fronds short strokes
 * are then drawn over it as leaves. The regions painted here must agree with the rectangles in the
 * header, since the plants take their uv from those. The random seeds are fixed, so the textures
 * come out the same on each run.
 */
#include "art/nature/nature_materials.h"

#include "art/tools/painter.h"
#include "engine/core/random.h"

namespace busline::art {
namespace {

constexpr int kSide = 256;

Bitmap PlantTexture() {
    Bitmap bitmap = Shade(kSide, kSide, [](Vec2 uv) {
        if (uv.y > 0.5f) return Grey(0.74f);
        if (uv.x > 0.5f) return Grey(0.7f + 0.3f * TiledNoise(uv, 12, 3));
        // Squeezing v by 0.2 stretches the noise into streaks along the bark, and the last term
        // lays fine bands across it. The three weights add up to 1.
        return Grey(0.68f + 0.2f * TiledNoise({uv.x, uv.y * 0.2f}, 32) + 0.12f * PingPong(uv.y * 96, 1));
    });
    Rng rng(3);
    for (int i = 0; i < 1500; ++i) {
        // Pixel rows count down from the top, where v is 1, so these rows are the foliage half.
        // Starting at most at row 124 and reaching 4 further, a stroke's centre line stops at row
        // 128, where bark and stone begin.
        const Vec2 leaf{rng.Range(0, kSide), rng.Range(0, kSide / 2.0f - 4)};
        DrawLine(bitmap, leaf, leaf + rng.InsideUnitCircle() * 4.0f, 3.5f, Grey(rng.Range(0.62f, 1)));
    }
    return bitmap;
}

/// In these, x runs -1..1 across the leaf and y 0..1 along it. Holes keep the leaf's grey, so that no dark rim
/// creeps into the smaller copies of the texture.
Color PalmFrond(float x, float y) {
    const float out = std::abs(x);
    // The first term widens the frond from its stalk and is full by y = 0.22; the second rounds it
    // off to nothing at y = 1.
    const float reach = 0.96f * std::min(SmoothStep(y * 4.5f) + 0.06f, std::sqrt(std::max(0.0f, 1 - y * y * y)));
    const float leaflet = Repeat((y - out * 0.1f) * 17, 1);
    // The gap between leaflets grows with the square of the distance from the rib: none at the
    // rib, about 16% of the pitch halfway out and 62% at the edge. Testing `out < reach` first
    // also keeps a reach of 0 from being divided by.
    const bool isLeaf = out < reach && (out < 0.1f || leaflet > 0.62f * out * out / (reach * reach));
    return Grey(out < 0.05f ? 1 : 0.72f + 0.24f * leaflet, isLeaf ? 1 : 0);
}

Color BananaLeaf(float x, float y) {
    const float out = std::abs(x);
    // The blade spans y from 0.15 to 0.99, centred on 0.57. Beyond that the floor of 0.08 leaves a
    // bare stalk.
    const float reach =
        std::max(0.08f, 0.92f * std::sqrt(std::max(0.0f, 1 - std::pow(std::abs(y - 0.57f) / 0.42f, 3.0f))));
    // Six tears to a side, each 7% of the pitch wide. The shift of 0.4 keeps the two sides from
    // tearing at the same places.
    const bool isTorn = out > 0.3f && Repeat((y - out * 0.05f) * 6 + (x < 0 ? 0.4f : 0), 1) < 0.07f;
    return Grey(out < 0.08f ? 1 : 0.8f + 0.08f * PingPong(y * 50 - out * 3, 1), out < reach && !isTorn ? 1 : 0);
}

Color GrassBlades(float x, float y) {
    // Runs from 0 to 7 across the patch. The whole part numbers the blade and seeds its height, so
    // that all pixels of one blade agree on it.
    const float blade = (x + 1) * 3.5f;
    const float height = (1 - 0.6f * x * x) * (0.65f + 0.32f * Rng(static_cast<uint64_t>(blade)).Value());
    // The bracket is 1 in the middle of a blade and negative near its edges, which leaves gaps
    // down to the ground. At `blade` = 2.5 it is 1; at 2.1 it is -0.08, so nothing is drawn there.
    return Grey(0.7f + 0.3f * y, y < height * (1.35f * PingPong(blade * 2, 1) - 0.35f) ? 1 : 0);
}

Bitmap FrondTexture() {
    Bitmap bitmap = Shade(2 * kSide, kSide, [](Vec2 uv) {
        // Maps u within a part to -1..1: in the palm's part, u = 0.0625 gives -0.5. The leaf parts
        // span the full height, so v is passed on as it is.
        const auto across = [&](Rect part) { return InverseLerp(part.min.x, part.max.x, uv.x) * 2 - 1; };
        if (kPalmFrond.Contains(uv)) return PalmFrond(across(kPalmFrond), uv.y);
        if (kBananaLeaf.Contains(uv)) return BananaLeaf(across(kBananaLeaf), uv.y);
        if (kGrassBlades.Contains(uv)) return GrassBlades(across(kGrassBlades), uv.y);
        return Grey(0.8f, 0);
    });
    Rng rng(5);
    for (int twig = 0; twig < 90; ++twig) {
        // Twig, leaf and stroke reach at most 105 + 13 + 7 = 125 pixels from the centre of the
        // right half. That is inside its half side of 128, so the strokes' ends stay off the grass
        // next to it.
        const Vec2 tip = Vec2{1.5f, 0.5f} * float{kSide} + rng.InsideUnitCircle() * (kSide * 0.41f);
        for (int i = 0; i < 9; ++i) {
            const Vec2 leaf = tip + rng.InsideUnitCircle() * 13.0f;
            DrawLine(bitmap, leaf, leaf + rng.InsideUnitCircle() * 7.0f, 7, Grey(rng.Range(0.66f, 1)));
        }
    }
    return bitmap;
}

Bitmap GroundTexture() {
    return Shade(kSide, kSide, [](Vec2 uv) {
        const float patches = TiledNoise(uv, 5, 3, 1);
        const float level = 0.77f + 0.1f * patches + 0.14f * TiledNoise(uv, 128, 1, 7);
        return Color{level * (0.96f + 0.08f * patches), level, level * 0.97f};
    });
}

/// One rice field inside its earth banks.
Bitmap FieldTexture() {
    return Shade(kSide, kSide, [](Vec2 uv) {
        const Vec2 toBank = glm::min(uv, 1.0f - uv);
        const Color rice =
            Lerp(Hex(0x5E9838), Hex(0xA4C454), 0.5f * PingPong(uv.x * 56, 1) + 0.5f * TiledNoise(uv, 40, 2));
        // Pure bank up to 0.02 from the nearest edge and pure rice from 0.04 on. At 16 metres a
        // tile, that is 0.32 and 0.64 metres.
        return Lerp(Hex(0x6C7C38), rice, InverseLerp(0.02f, 0.04f, std::min(toBank.x, toBank.y)));
    });
}

MaterialPtr Patch(std::string name, Blend blend) {
    return MakeMaterial({.name = std::move(name),
                         .shader = shaders::kUnlit,
                         .texture = SoftSpot(),
                         .blend = blend,
                         .isDoubleSided = true,
                         .decalLevel = 2});
}

}  // namespace

SceneryMaterials NatureMaterials() {
    SceneryMaterials materials;
    // `kFoliagePatch` runs to u = 2, so this texture keeps the default wrap and not the clamp of
    // the fronds.
    materials[Finish::Plants] = MakeMaterial({.name = "Plants", .texture = MakeTexture(PlantTexture())});
    materials[Finish::Fronds] = MakeMaterial({.name = "Fronds",
                                              .texture = MakeTexture(FrondTexture(), {.wrap = Wrap::Clamp}),
                                              .blend = Blend::Cutout,
                                              .isDoubleSided = true});
    materials[Finish::Ground] = MakeMaterial({.name = "Ground", .texture = MakeTexture(GroundTexture())});
    materials[Finish::Field] = MakeMaterial({.name = "Field", .texture = MakeTexture(FieldTexture())});
    materials[Finish::Shadow] = Patch("Shadow", Blend::Alpha);
    materials[Finish::LightPool] = Patch("LightPool", Blend::Additive);
    materials[Finish::Glow] = Patch("Glow", Blend::Additive);
    return materials;
}

}  // namespace busline::art
