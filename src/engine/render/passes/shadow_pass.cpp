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

/// Texels around a caster's outline, for the rasteriser's rounding.
constexpr int kAreaMargin = 2;
/// Beyond this share of the map, one copy of the whole costs less than many of its parts.
constexpr float kMostCopiedInParts = 0.5f;

TexelArea AreaOf(const MeshRenderer& caster, const Mat4& sunView, IVec2 size) {
    const Bounds inMap = caster.WorldBounds().Transformed(sunView);
    const Vec2 scale = Vec2{size} * 0.5f;
    const IVec2 first = IVec2{glm::floor((Vec2{inMap.min} + 1.0f) * scale)} - kAreaMargin;
    const IVec2 end = IVec2{glm::ceil((Vec2{inMap.max} + 1.0f) * scale)} + kAreaMargin;
    return {glm::clamp(first, IVec2{0}, size), glm::clamp(end, IVec2{0}, size)};
}

/// Joins areas that overlap or touch until none do, so that no texel is copied twice.
std::vector<TexelArea> Joined(std::vector<TexelArea> areas) {
    const auto meet = [](const TexelArea& a, const TexelArea& b) {
        return glm::all(glm::lessThanEqual(a.first, b.end)) && glm::all(glm::lessThanEqual(b.first, a.end));
    };
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (!meet(areas[i], areas[j])) continue;
                areas[i] = {glm::min(areas[i].first, areas[j].first), glm::max(areas[i].end, areas[j].end)};
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                hasJoined = true;
                --j;
            }
        }
    }
    return areas;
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

void ShadowPass::CopyStill(const std::vector<const MeshRenderer*>& moving, const Mat4& sunView, bool isStillNew) {
    const IVec2 size = still->target.Size();
    const bool isNew = !withMoving || withMoving->target.Size() != size;
    if (isNew) withMoving.emplace(size);

    std::vector<TexelArea> drawnOver = movedOver;
    movedOver.clear();
    for (const MeshRenderer* caster : moving) {
        const TexelArea area = AreaOf(*caster, sunView, size);
        if (glm::all(glm::lessThan(area.first, area.end))) movedOver.push_back(area);
    }
    // The copy differs from the still map only where the last moving casters were drawn, and only needs to be ready
    // where the new ones go.
    drawnOver.insert(drawnOver.end(), movedOver.begin(), movedOver.end());
    drawnOver = Joined(std::move(drawnOver));
    int64_t texels = 0;
    for (const TexelArea& area : drawnOver) texels += int64_t{area.end.x - area.first.x} * (area.end.y - area.first.y);
    if (isNew || isStillNew || static_cast<float>(texels) > kMostCopiedInParts * static_cast<float>(size.x * size.y)) {
        still->target.ResolveInto(withMoving->target, GL_DEPTH_BUFFER_BIT);
        return;
    }
    for (const TexelArea& area : drawnOver)
        still->target.CopyInto(withMoving->target, area.first, area.end, GL_DEPTH_BUFFER_BIT);
}

SunShadows ShadowPass::Draw(gl::Gpu& gpu, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    const Shadows kind = view.sun ? std::min(quality.shadows, view.sun->shadows) : Shadows::None;
    if (kind == Shadows::None || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0) {
        still.reset();
        withMoving.reset();
        movedOver.clear();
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
    const bool isStillNew = isStale || nowStill != stillCasters;
    if (isStillNew) {
        if (!still || still->target.Size() != size) still.emplace(size);
        StartDepths(still->target, true);
        DrawCasters(gpu, nowStill | std::views::transform(&StillCaster::renderer), sunView.viewProjection);
        stillView = sunView.viewProjection;
        stillCasters = std::move(nowStill);
    }

    Map* finished = &*still;
    if (moving.empty()) {
        withMoving.reset();
        movedOver.clear();
    } else {
        CopyStill(moving, sunView.viewProjection, isStillNew);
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
