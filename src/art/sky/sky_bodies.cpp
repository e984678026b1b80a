/*
 * Builds the sun, moon and stars as textured quads centred one unit from the origin, each turned
 * to its direction and sized by the angle it spans. `Patch` makes a surface of one quad, while
 * `Stars` gathers its quads into a single mesh; both finish with the same sky shader.
 */
#include "art/sky/skies.h"
#include "art/tools/mesh_builder.h"
#include "art/tools/painter.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr int kStars = 700;

void AddPatch(MeshBuilder& mesh, Vec3 direction, float degreesAcross) {
    const auto at = mesh.At(Vec3{0}, LookRotation(direction));
    // At distance 1, half the width is the tangent of half the angle: 5 degrees gives about 0.044.
    const float half = std::tan(degreesAcross / 2 * kDegToRad);
    mesh.Quad({-half, -half, 1}, {-half, half, 1}, {half, half, 1}, {half, -half, 1});
}

Surface Finished(MeshBuilder& mesh, TexturePtr texture, Blend blend) {
    return {mesh.Build(),
            MakeMaterial({.name = "Sky body", .shader = shaders::kSky, .texture = std::move(texture), .blend = blend})};
}

Surface Patch(Vec3 direction, float degreesAcross, Color color, TexturePtr texture, Blend blend) {
    MeshBuilder mesh;
    AddPatch(mesh.Paint(color), direction, degreesAcross);
    return Finished(mesh, std::move(texture), blend);
}

TexturePtr Disc(std::string_view name, float seas) {
    // Kept by name, so a different `seas` needs a different name.
    return Cached(name, [&] {
        const auto shade = [&](Vec2 uv) {
            const float sea = SmoothStep((TiledNoise(uv, 4, 3, 5) - 0.48f) * 7);
            // Opacity falls from 1 at about 0.447 from the centre to 0 at 0.48, just inside the
            // picture's edge at 0.5.
            return Grey(1 - seas * sea, SmoothStep((0.48f - Distance(uv, Vec2{0.5f})) * 30));
        };
        return MakeTexture(Shade(96, 96, shade), {.wrap = Wrap::Clamp});
    });
}

Surface Stars() {
    MeshBuilder mesh;
    Rng rng(3);
    for (int i = 0; i < kStars; ++i) {
        const float up = rng.Range(0.14f, 1);
        // Cubing makes bright stars rare: 0.5 becomes 0.125.
        const float brightness = std::pow(rng.Value(), 3.0f);
        mesh.Paint(
            Lerp(Hex(0xBFD4FF), Hex(0xFFF0D0), rng.Value()).WithAlpha(Lerp(0.5f, 1, brightness) * Clamp01(up * 3)));
        // The square root keeps the direction at unit length: up 0.6 leaves 0.8 along the ground.
        AddPatch(mesh, Yaw(rng.Range(0, 360)) * Vec3{0, up, std::sqrt(1 - up * up)}, Lerp(0.28f, 0.55f, brightness));
    }
    return Finished(mesh, SoftSpot(), Blend::Additive);
}

}  // namespace

Model MakeSun(Vec3 direction) {
    return {Patch(direction, 30, Hex(0xFFE9B0, 0.6f), SoftSpot(), Blend::Additive),
            Patch(direction, 5, Hex(0xFFFDF0), Disc("Sun", 0), Blend::Alpha)};
}

Model MakeMoonAndStars(Vec3 moonDirection) {
    return {Stars(), Patch(moonDirection, 20, Hex(0x7F9BE0, 0.45f), SoftSpot(), Blend::Additive),
            Patch(moonDirection, 5, Hex(0xF6F3E2), Disc("Moon", 0.2f), Blend::Alpha)};
}

}  // namespace busline::art
