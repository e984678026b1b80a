#include "engine/render/passes/shadow_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/passes/draw_list.h"
#include "engine/render/quality.h"

namespace busline {
namespace {

/// The radius of the shadowed ground, as a share of the shadow distance; it starts just behind the camera.
constexpr float kRadiusShare = 0.6f;
/// Metres toward the sun from which tall things still cast into the view.
constexpr float kCasterReach = 40;

Mat4 SunViewProjection(const View& view, float radius, float texelMetres) {
    const Quat intoSunView = Inverse(view.sun->Owner().Rotation());
    const Vec3 center = intoSunView * (view.pose.position + view.pose.Forward() * (radius * 0.7f));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec3 snapped = glm::round(center / texelMetres) * texelMetres;
    return glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - kCasterReach, 2 * radius) *
           ToMatrix({-snapped, intoSunView});
}

void DrawCaster(gl::Gpu& gpu, const DrawItem& item, const Mat4& sunView) {
    if (!IsDrawable(*item.surface)) return;
    const Material& material = item.GetMaterial();
    if (IsBlended(material) || material.decalLevel > 0) return;
    const bool hasHoles = material.blend == Blend::Cutout && item.MainTexture();
    const gl::Program& program = gpu.Use({.source = gl::Source::Shadow, .isCutout = hasHoles});
    program.Set(gl::Uniform::Model, sunView * item.renderer->Owner().WorldMatrix());
    if (hasHoles) {
        program.Set(gl::Uniform::UvTransform, item.UvTransform());
        gpu.Bind(item.MainTexture(), gl::Unit::Main, WorldSampling(*item.MainTexture()));
    }
    gpu.Draw(item.surface->mesh);
}

void DrawCasters(gl::Gpu& gpu, const View& view, const Mat4& sunView) {
    const Frustum frustum(sunView);
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!renderer->castsShadows || !frustum.Touches(renderer->WorldBounds())) continue;
        if (IsFloor(renderer->Owner().GetLayer()) || !view.DistanceIfShown(*renderer)) continue;
        for (int slot = 0; slot < renderer->SlotCount(); ++slot)
            DrawCaster(gpu, DrawItem::Of(*renderer, slot), sunView);
    }
}

}  // namespace

SunShadows ShadowPass::Draw(gl::Gpu& gpu, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    const Shadows kind = view.sun ? std::min(quality.shadows, view.sun->shadows) : Shadows::None;
    if (kind == Shadows::None || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0) {
        map.reset();
        return {};
    }

    const IVec2 size{quality.shadowMapSize};
    if (!map || map->target.Size() != size) map.emplace(size);
    const float radius = quality.shadowDistance * quality.detailDistanceScale * kRadiusShare;
    const float texelUv = 1 / static_cast<float>(size.x);
    const float texelMetres = 2 * radius * texelUv;
    const Mat4 sunView = SunViewProjection(view, radius, texelMetres);

    map->target.Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8);
    DrawCasters(gpu, view, sunView);
    map->depths.Bind(gl::Unit::Shadow);

    return {ToMatrix({Vec3{0.5f}}, Vec3{0.5f}) * sunView, texelMetres, texelUv,
            static_cast<uint8_t>(kind == Shadows::Soft ? 2 : 1)};
}

}  // namespace busline
