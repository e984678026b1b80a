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
/// Beyond this share of the map's rows, the still casters are drawn again rather than set aside in a store that large.
constexpr float kMostRowsSetAside = 0.25f;
/// The store grows by so many rows at a time, so that it is seldom made anew.
constexpr int kStoreRowStep = 64;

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

bool ShadowPass::SetAside(const std::vector<const MeshRenderer*>& moving, const Mat4& sunView) {
    const IVec2 size = map->target.Size();
    std::vector<TexelArea> areas;
    for (const MeshRenderer* caster : moving) {
        const TexelArea area = AreaOf(*caster, sunView, size);
        if (glm::all(glm::lessThan(area.first, area.end))) areas.push_back(area);
    }
    areas = Joined(std::move(areas));

    // In rows as wide as the map, tallest first, so that little of each row is left empty.
    std::ranges::sort(areas, std::greater{}, [](const TexelArea& area) { return area.end.y - area.first.y; });
    IVec2 corner{0};
    int rowHeight = 0;
    for (const TexelArea& area : areas) {
        const IVec2 extent = area.end - area.first;
        if (corner.x + extent.x > size.x) corner = {0, corner.y + std::exchange(rowHeight, 0)};
        setAside.push_back({area, corner});
        corner.x += extent.x;
        rowHeight = std::max(rowHeight, extent.y);
    }
    const int rows = corner.y + rowHeight;
    if (static_cast<float>(rows) > kMostRowsSetAside * static_cast<float>(size.y)) {
        setAside.clear();
        return false;
    }
    if (!store || store->target.Size().x != size.x || store->target.Size().y < rows) {
        store.emplace(IVec2{size.x, (rows + kStoreRowStep - 1) / kStoreRowStep * kStoreRowStep});
    }
    for (const Patch& patch : setAside)
        map->target.CopyInto(store->target, patch.inMap.first, patch.inMap.end, patch.inStore, GL_DEPTH_BUFFER_BIT);
    return true;
}

void ShadowPass::PutBack() {
    for (const Patch& patch : setAside) {
        const IVec2 end = patch.inStore + patch.inMap.end - patch.inMap.first;
        store->target.CopyInto(map->target, patch.inStore, end, patch.inMap.first, GL_DEPTH_BUFFER_BIT);
    }
    setAside.clear();
}

SunShadows ShadowPass::Draw(gl::Gpu& gpu, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    const Shadows kind = view.sun ? std::min(quality.shadows, view.sun->shadows) : Shadows::None;
    if (kind == Shadows::None || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0) {
        map.reset();
        store.reset();
        setAside.clear();
        isSpoilt = false;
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

    const bool isStale = isSpoilt || !map || map->target.Size() != size || stillView != sunView.viewProjection;
    if (isStale || nowStill != stillCasters) {
        if (!map || map->target.Size() != size) map.emplace(size);
        setAside.clear();
        isSpoilt = false;
        StartDepths(map->target, true);
        DrawCasters(gpu, nowStill | std::views::transform(&StillCaster::renderer), sunView.viewProjection);
        stillView = sunView.viewProjection;
        stillCasters = std::move(nowStill);
    } else {
        PutBack();
    }

    if (moving.empty()) {
        store.reset();
    } else {
        isSpoilt = !SetAside(moving, sunView.viewProjection);
        StartDepths(map->target, false);
        DrawCasters(gpu, moving, sunView.viewProjection);
    }
    map->depths.Bind(gl::Unit::Shadow);

    return {.toMap = ToMatrix({Vec3{0.5f}}, Vec3{0.5f}) * sunView.viewProjection,
            .area = sunView.area,
            .texelMetres = texelMetres,
            .texelUv = texelUv,
            .taps = static_cast<uint8_t>(kind == Shadows::Soft ? 2 : 1)};
}

}  // namespace busline
