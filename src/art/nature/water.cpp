/*
 * Makes the water's material, its sheet and the foam along its shore. Both meshes are skins
 * stretched over rows of points, whose uv and colours are then rewritten. The sheet takes its uv
 * from the plan, so the ripples keep their size however the rows are spaced. The foam counts v
 * from the shore outward, so that shifting v moves the waves.
 */
#include "art/nature/water.h"

#include "art/tools/mesh_builder.h"
#include "art/tools/painter.h"

namespace busline::art {

MaterialPtr WaterMaterial() {
    const auto ripples = [](Vec2 uv) {
        // Peaks where the noise passes 0.5, which draws thin winding lines. The power narrows them
        // further: a crest of 0.9 leaves a glint of 0.23.
        const float crest = 1 - std::abs(2 * TiledNoise({uv.x, uv.y * 2}, 6, 2, 4) - 1);
        const float glint = std::pow(crest, 14.0f);
        return Lerp(Color{0.5f, 0.8f, 0.86f}.Shaded(0.9f + 0.15f * TiledNoise(uv, 4)), kWhite, glint * 0.6f);
    };
    return MakeMaterial({.name = "Water", .texture = MakeTexture(Shade(256, 256, ripples)), .gloss = 0.45f});
}

MeshPtr WaterSheet(std::span<const std::vector<Vec3>> rows) {
    constexpr float kTile = 22;
    constexpr Color kShallow = Hex(0x9CFFE8);
    constexpr Color kDeep = Hex(0x2C98DC);
    MeshBuilder mesh;
    mesh.Skin(rows, false, Shading::Smooth);
    size_t index = 0;
    mesh.Edit(0, [&](Vertex& vertex) {
        // Counts on the skin giving its vertices row by row, with all rows as long as the first.
        // Row 0 is shallow, row 1 halfway and row 2 fully deep.
        const size_t row = index++ / rows.front().size();
        vertex.uv = ToPlan(vertex.position) / kTile;
        vertex.normal = kUp;
        vertex.color = Pack(Lerp(kShallow, kDeep, static_cast<float>(row) / 2));
    });
    return mesh.Build();
}

Surface Surf(std::span<const Vec3> shore, Vec3 reach) {
    constexpr float kTile = 40;
    const auto foam = [](Vec2 uv) {
        const float wave = Repeat(uv.y + 0.35f * TiledNoise({uv.x, 0}, 4, 2), 1);
        const float lace = 0.45f + TiledNoise(uv, 28, 2, 9);
        // A wave rises sharply within the first 0.04 of its length and has faded out by 0.53; the
        // rest is clear water.
        return kWhite.WithAlpha(SmoothStep(wave * 25) * SmoothStep(1 - wave * 1.9f) * lace);
    };
    std::array<std::vector<Vec3>, 2> rows;
    for (const Vec3 point : shore) {
        rows[0].push_back(point);
        rows[1].push_back(point + reach);
    }
    MeshBuilder mesh;
    mesh.Skin(rows, false, Shading::Smooth);
    mesh.Edit(0, [](Vertex& vertex) {
        // Reads the skin's own v, so it must come before the next line, which stretches v to three
        // waves.
        vertex.color = Pack(kWhite.WithAlpha(1.15f - vertex.uv.y * 1.15f));
        vertex.uv = {vertex.position.x / kTile, vertex.uv.y * 3};
    });
    const TexturePtr texture = MakeTexture(Shade(256, 64, foam));
    return {mesh.Build(), MakeMaterial({.name = "Surf", .texture = texture, .blend = Blend::Alpha, .decalLevel = 1})};
}

}  // namespace busline::art
