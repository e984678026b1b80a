/*
 * Paints one atlas with the destination board, the number plate and the dials, then lays pieces of
 * it on the wall, ahead of the bumper and on the instrument panel. `UvOf` ties the two halves
 * together: the pixel areas that `PaintSigns` fills are the ones the meshes show. The result joins
 * `bus.trim`, while the rear sticker and the name plates become models of their own with separate
 * textures.
 */
#include "art/bus/body/pieces.h"
#include "art/bus/decals.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"
#include "engine/text/paint_text.h"

namespace busline::art {
namespace {

constexpr IVec2 kAtlas{512, 384};
constexpr Rect kBoard{{0, 0}, {512, 96}};
constexpr Rect kNumberPlate{{0, 104}, {256, 168}};
constexpr Rect kDials{{0, 192}, {512, 384}};

// Pixel rows count down from the top and v counts up from the bottom, so min and max change
// places. `kBoard`, rows 0 to 96 of 384, becomes v 0.75 to 1.
Rect UvOf(Rect pixels) {
    return {Vec2{pixels.min.x, kAtlas.y - pixels.max.y} / Vec2{kAtlas},
            Vec2{pixels.max.x, kAtlas.y - pixels.min.y} / Vec2{kAtlas}};
}

// Fractions 0, 0.5 and 1 point to the lower left, straight up and the lower right. Even marks are
// the longer ones, and those past 0.8 are red: 13 to 16 on a dial of 16 ticks.
void PaintDial(Bitmap& atlas, Vec2 center, float radius, int ticks, float needle) {
    const auto along = [&](float fraction, float out) {
        const float angle = Lerp(-125.0f, 125.0f, fraction) * kDegToRad;
        return center + Vec2{std::sin(angle), -std::cos(angle)} * radius * out;
    };
    FillCircle(atlas, center, radius + 5, kSteel);
    FillCircle(atlas, center, radius, Hex(0x0A1016));
    for (int i = 0; i <= ticks; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(ticks);
        DrawLine(atlas, along(fraction, i % 2 == 0 ? 0.7f : 0.8f), along(fraction, 0.9f), 3.5f,
                 fraction > 0.8f ? Hex(0xFF5040) : Hex(0xCFF5E8));
    }
    DrawLine(atlas, center, along(needle, 0.75f), 4.5f, Hex(0xFF8A24));
    // Drawn last to cover the root of the needle.
    FillCircle(atlas, center, radius * 0.14f, kSteel);
}

TexturePtr PaintSigns(const BusDesign& design) {
    Bitmap atlas(kAtlas.x, kAtlas.y, Hex(0x14161B));
    const TextStyle style{.weight = Weight::Heavy, .size = 36, .wraps = false};
    FillRect(atlas, {{12, 10}, {136, 86}}, Hex(0xFFC928), 10);
    PaintText(atlas, design.routeNumber, {{16, 6}, {132, 90}}, kChassis,
              {.weight = Weight::Heavy, .size = 58, .wraps = false});
    PaintText(atlas, design.destinationSinhala, {{144, 2}, {504, 54}}, kWhite, style);
    PaintText(atlas, design.destination, {{144, 48}, {504, 94}}, Hex(0xFFC928), style);

    FillRect(atlas, Grown(kNumberPlate, -4), Hex(0xE8C93C), 6);
    // The kind's place in the enum sets the number: 2048, 3419 or 4790.
    PaintText(atlas, fmt::format("BL-{}", 2048 + 1371 * static_cast<int>(design.kind)), Grown(kNumberPlate, -4),
              kChassis, {.weight = Weight::Heavy, .size = 46, .wraps = false});

    // Dials and lamps have to stay inside `kDials`. With their rims the large dials cover rows 207
    // to 357, and the lamps below them 361 to 375.
    PaintDial(atlas, {176, 282}, 70, 16, 0.35f);
    PaintDial(atlas, {336, 282}, 70, 12, 0.45f);
    PaintDial(atlas, {52, 300}, 36, 4, 0.75f);
    PaintDial(atlas, {460, 300}, 36, 4, 0.5f);
    float x = 208;
    for (const Color light : {Hex(0x24C747), Hex(0xFFB020), Hex(0x33B3FF), Hex(0x24C747)}) {
        FillCircle(atlas, {x, 368}, 7, light);
        x += 32;
    }
    return MakeTexture(std::move(atlas), {.wrap = Wrap::Clamp});
}

Model DecalSurface(MeshBuilder& mesh, const char* name, const TexturePtr& texture) {
    return {
        {mesh.Build(), MakeMaterial({.name = name, .color = Grey(1.2f), .texture = texture, .blend = Blend::Cutout})}};
}

void BuildDecals(const BusDesign& design, BusArt& bus) {
    const Shell& shell = design.shell;
    MeshBuilder mesh;
    const Vec2 middle = design.RearWindow().Center();
    shell.AddPatch(mesh, {middle - Vec2{0.62f, 0.31f}, middle + Vec2{0.62f, 0.31f}}, 0.004f);
    bus.rearSticker = DecalSurface(mesh, "Rear sticker", RearSticker(0).texture);

    const float top = design.RearWindow().min.y - 0.1f;
    shell.AddPatch(mesh, shell.OnRear(-0.6f, 0.6f, top - 0.3f, top), 0.012f);
    // The front plate shares a mesh with the rear one, so one change of texture alters both.
    shell.AddPatch(mesh, {{-0.44f, design.windowTop - 0.23f}, {0.44f, design.windowTop - 0.01f}}, 0.024f);
    bus.namePlate = DecalSurface(mesh, "Name plate", NamePlate(0).texture);
}

}  // namespace

void BuildSigns(const BusDesign& design, BusArt& bus) {
    const Shell& shell = design.shell;
    MeshBuilder signs;
    const float bottom = design.windowTop + 0.05f;
    const float top = shell.shape.eave - 0.03f;
    shell.AddPatch(signs.Uv(UvOf(kBoard)), {{-0.72f, bottom}, {0.72f, top}}, 0.012f, 0.04f);
    shell.AddPatch(signs, shell.OnRear(-0.6f, 0.6f, bottom, top), 0.012f, 0.04f);

    const float plate = design.BumperHeight() + 0.19f;
    shell.AddPatch(signs.Uv(UvOf(kNumberPlate)), shell.OnRear(-0.3f, 0.3f, plate, plate + 0.15f), 0.014f);
    const float low = design.BumperHeight() - 0.06f;
    const float proud = design.Face().shape.front + 0.15f;
    // Flat and clear of the wall, so it doesn't go through the shell. It starts at +x, the left
    // for someone facing the bus. At 0.48 by 0.12 it keeps the 4 to 1 shape of its pixels.
    signs.Quad({0.24f, low, proud}, {0.24f, low + 0.12f, proud}, {-0.24f, low + 0.12f, proud}, {-0.24f, low, proud});

    const auto panel = signs.At(InstrumentPanel(design));
    signs.Uv(UvOf(kDials)).Quad({0.28f, -0.105f, 0}, {0.28f, 0.105f, 0}, {-0.28f, 0.105f, 0}, {-0.28f, -0.105f, 0});

    const TexturePtr texture = PaintSigns(design);
    // One picture serves as both colour and emission, so the signs stay legible in the dark.
    Merge(bus.trim, {{signs.Build(), MakeMaterial({.name = "Bus signs",
                                                   .color = Grey(0.45f),
                                                   .texture = texture,
                                                   .emissionColor = Grey(0.62f),
                                                   .emissionMap = texture,
                                                   .keywords = {kEmissionKeyword}})}});
    BuildDecals(design, bus);
}

}  // namespace busline::art
