/*
 * Turns particles, lens flares and debug segments into quads whose corners already lie in world
 * space. Every shape ends in `AddQuad`, which takes a centre and two half sides: `AddSquare` gets
 * these from a rotation, `AddRibbon` from a direction and the eye. No mesh is kept between calls,
 * and each fits only the view it was built for.
 */
#include "engine/render/passes/billboards.h"

#include "engine/render/debug_lines.h"

namespace busline {
namespace {

constexpr float kFlareShareOfView = 0.2f;
constexpr float kLargestFlare = 1.5f;
/// Metres that a flare stands in front of its lamp, so that the lamp's own housing does not cut it.
constexpr float kFlareLead = 0.6f;
constexpr float kDebugLinePixels = 2;

// Corner signs from -1 to 1 become texture coordinates from 0 to 1, so (-1, 1) lands at (0, 1).
void AddQuad(MeshData& mesh, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        mesh.vertices.push_back(
            {center + halfRight * corner.x + halfUp * corner.y, kUp, corner * 0.5f + 0.5f, Pack(color)});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

// The width runs square to both the ribbon and the line of sight, which turns the flat side to the
// eye.
void AddRibbon(MeshData& mesh, const View& view, Vec3 center, Vec3 along, float width, Color color) {
    AddQuad(mesh, center, Normalized(Cross(along, center - view.pose.position)) * (width / 2), along * 0.5f, color);
}

void AddSquare(MeshData& mesh, Quat facing, Vec3 center, float size, Color color) {
    AddQuad(mesh, center, facing * kRight * (size / 2), facing * kUp * (size / 2), color);
}

}  // namespace

MeshPtr BillboardsOf(const ParticleSystem& system, const View& view) {
    const Pose space = system.space == ParticleSystem::Space::Local ? system.Owner().WorldPose() : Pose{};
    MeshData mesh;
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vec3 center = space.TransformPoint(particle.position);
        const float size = system.SizeOf(particle);
        // This is depth along the view's axis, not distance, so even a limit of 0 drops particles
        // behind the camera.
        if (Dot(center - view.pose.position, view.pose.Forward()) < system.hiddenWithin) continue;
        if (system.streakTime > 0) {
            // Velocity is rotated but not moved: 10 metres a second over 0.05 seconds gives half a
            // metre, centred on the particle.
            AddRibbon(mesh, view, center, space.rotation * particle.velocity * system.streakTime, size,
                      system.ColorOf(particle));
        } else {
            AddSquare(mesh, view.pose.rotation * AngleAxis(particle.angle, kForward), center, size,
                      system.ColorOf(particle));
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

MeshPtr BillboardOf(const LensFlare& flare, const View& view) {
    const Vec3 center = MoveTowards(flare.Owner().Position(), view.pose.position, kFlareLead);
    // Brightness stops counting at 1.5: 1 gives a factor of 0.2, while 3 gives 0.3 and not 0.6.
    const float size = view.HeightAt(center) * kFlareShareOfView * std::min(flare.brightness, kLargestFlare);
    MeshData mesh;
    AddSquare(mesh, view.pose.rotation, center, size, flare.color);
    return std::make_shared<Mesh>(std::move(mesh));
}

MaterialPtr GlareOf(const LensFlare& flare) {
    return MakeMaterial({.shader = shaders::kUnlit, .texture = flare.flare, .blend = Blend::Additive});
}

MeshPtr DebugLineRibbons(const View& view) {
    // On a picture 1000 pixels high this is 0.002 of its height.
    const float share = kDebugLinePixels / static_cast<float>(view.camera.PixelSize().y);
    MeshData mesh;
    for (const auto& [from, to, color] : DebugLines::Segments()) {
        const Vec3 middle = (from + to) * 0.5f;
        AddRibbon(mesh, view, middle, to - from, view.HeightAt(middle) * share, color);
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace busline
