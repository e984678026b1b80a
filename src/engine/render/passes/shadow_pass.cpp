#include "engine/render/passes/shadow_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <ranges>

#include "engine/render/passes/draw_list.h"
#include "engine/render/quality.h"

namespace busline {
namespace {

/// The radius of the shadowed ground, as a share of the shadow distance; it starts just behind the camera.
constexpr float kRadiusShare = 0.6f;
/// Metres toward the sun from which tall things still cast into the view.
constexpr float kCasterReach = 40;
/// The map follows the camera in steps of this share of its width, so that the still casters are seldom drawn again.
/// It is that much wider than the shadowed ground, which therefore always lies inside it.
constexpr int kStepsAcross = 16;
/// Drawings for which a caster that has moved is drawn as moving, so that one that keeps moving leaves the still map
/// alone.
constexpr int64_t kDrawingsToSettle = 120;
/// A caster that has not been near the view for so many drawings is forgotten.
constexpr int64_t kDrawingsToForget = 600;

bool IsAlwaysMoving(Layer layer) { return layer == Layer::Player || layer == Layer::Traffic || layer == Layer::People; }

struct SunView {
    Mat4 viewProjection;
    Vec4 area;
};

/// Moving by whole steps keeps the shadows' edges from crawling and the still map from being drawn anew each frame.
SunView SunViewOf(const View& view, float radius, float halfWidth, float step) {
    const Quat intoSunView = Inverse(view.sun->Owner().Rotation());
    const Vec3 center = intoSunView * (view.pose.position + view.pose.Forward() * (radius * 0.7f));
    const Vec3 snapped = glm::round(center / step) * step;
    const Vec2 middle = Vec2(center - snapped) / (2 * halfWidth) + 0.5f;
    return {glm::orthoLH_NO(-halfWidth, halfWidth, -halfWidth, halfWidth, -halfWidth - kCasterReach, 2 * halfWidth) *
                ToMatrix({-snapped, intoSunView}),
            {middle, halfWidth / radius, 0}};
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

template <class Renderers>
void DrawCasters(gl::Gpu& gpu, const Renderers& renderers, const Mat4& sunView) {
    for (const auto& each : renderers) {
        const MeshRenderer& renderer = *each;
        for (int slot = 0; slot < renderer.SlotCount(); ++slot) DrawCaster(gpu, DrawItem::Of(renderer, slot), sunView);
    }
}

void StartDepths(const gl::RenderTarget& target, bool clears) {
    target.Bind();
    glDepthMask(GL_TRUE);
    if (clears) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8);
}

}  // namespace

bool ShadowPass::IsMoving(const MeshRenderer& renderer) {
    if (IsAlwaysMoving(renderer.Owner().GetLayer())) return true;
    const Mat4& place = renderer.Owner().WorldMatrix();
    const auto [found, isNew] = motions.try_emplace(&renderer, Motion{place, -kDrawingsToSettle, drawing});
    Motion& motion = found->second;
    motion.lastSeen = drawing;
    if (!isNew && motion.place != place) {
        motion.place = place;
        motion.lastMoved = drawing;
    }
    return drawing - motion.lastMoved < kDrawingsToSettle;
}

SunShadows ShadowPass::Draw(gl::Gpu& gpu, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    const Shadows kind = view.sun ? std::min(quality.shadows, view.sun->shadows) : Shadows::None;
    if (kind == Shadows::None || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0) {
        still.reset();
        withMoving.reset();
        stillCasters.clear();
        motions.clear();
        return {};
    }

    ++drawing;
    if (drawing % kDrawingsToForget == 0) {
        std::erase_if(motions, [&](const auto& entry) { return entry.second.lastSeen < drawing - kDrawingsToForget; });
    }

    const IVec2 size{quality.shadowMapSize};
    const float radius = quality.shadowDistance * quality.detailDistanceScale * kRadiusShare;
    const float halfWidth = radius * kStepsAcross / (kStepsAcross - 1);
    const float texelUv = 1 / static_cast<float>(size.x);
    const float texelMetres = 2 * halfWidth * texelUv;
    const SunView sunView = SunViewOf(view, radius, halfWidth, 2 * halfWidth / kStepsAcross);

    const Frustum frustum(sunView.viewProjection);
    std::vector<StillCaster> nowStill;
    std::vector<const MeshRenderer*> moving;
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!renderer->castsShadows || !frustum.Touches(renderer->WorldBounds())) continue;
        if (IsFloor(renderer->Owner().GetLayer()) || !view.DistanceIfShown(*renderer)) continue;
        if (IsMoving(*renderer)) {
            moving.push_back(renderer);
        } else {
            nowStill.push_back({renderer, renderer->GetModel().data(), renderer->Owner().WorldMatrix()});
        }
    }

    const bool isStale = !still || still->target.Size() != size || stillView != sunView.viewProjection;
    if (isStale || nowStill != stillCasters) {
        if (!still || still->target.Size() != size) still.emplace(size);
        StartDepths(still->target, true);
        DrawCasters(gpu, nowStill | std::views::transform(&StillCaster::renderer), sunView.viewProjection);
        stillView = sunView.viewProjection;
        stillCasters = std::move(nowStill);
    }

    Map* finished = &*still;
    if (moving.empty()) {
        withMoving.reset();
    } else {
        if (!withMoving || withMoving->target.Size() != size) withMoving.emplace(size);
        still->target.ResolveInto(withMoving->target, GL_DEPTH_BUFFER_BIT);
        StartDepths(withMoving->target, false);
        DrawCasters(gpu, moving, sunView.viewProjection);
        finished = &*withMoving;
    }
    finished->depths.Bind(gl::Unit::Shadow);

    return {.toMap = ToMatrix({Vec3{0.5f}}, Vec3{0.5f}) * sunView.viewProjection,
            .area = sunView.area,
            .texelMetres = texelMetres,
            .texelUv = texelUv,
            .taps = static_cast<uint8_t>(kind == Shadows::Soft ? 2 : 1)};
}

}  // namespace busline
