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
/// Beyond this share of the map's texels, the still casters are drawn again rather than set aside in a store that
/// large.
constexpr float kMostSetAside = 0.25f;
/// The store grows by so many texels at a time each way, so that it is seldom made anew.
constexpr int kStoreStep = 64;
/// The narrowest store. The patches are laid in rows of this width, or of the widest patch: a store as wide as the map
/// would be mostly empty.
constexpr int kStoreWidth = 512;

int RoundedUp(int texels) { return (texels + kStoreStep - 1) / kStoreStep * kStoreStep; }

TexelArea AreaOf(const MeshRenderer& caster, const Mat4& sunView, IVec2 size) {
    const Bounds inMap = caster.WorldBounds().Transformed(sunView);
    const Vec2 scale = Vec2{size} * 0.5f;
    const IVec2 first = IVec2{glm::floor((Vec2{inMap.min} + 1.0f) * scale)} - kAreaMargin;
    const IVec2 end = IVec2{glm::ceil((Vec2{inMap.max} + 1.0f) * scale)} + kAreaMargin;
    return {glm::clamp(first, IVec2{0}, size), glm::clamp(end, IVec2{0}, size)};
}

/// Texels beyond a caster's outline from which a surface may still read its shadow: the two taps either side, their
/// filtering, and the lift of each lookup off its surface.
constexpr float kReadReach = 4;

/// Where in the map the picture may read the shadows: all that the view holds, as the sun sees it, within the shadowed
/// ground. A caster whose outline lies outside it shades nothing that can be seen.
class ReadArea {
public:
    /// `middle` and `radius` of the shadowed ground in texels.
    ReadArea(const View& view, const Mat4& sunView, IVec2 size, Vec2 middle, float radius)
        : middle(middle), radius(radius + kReadReach) {
        std::array<Vec2, 8> points;
        std::ranges::transform(view.corners, points.begin(), [&](Vec3 corner) {
            return (Vec2{sunView * Vec4{corner, 1}} + 1.0f) * (Vec2{size} * 0.5f);
        });
        hull = ConvexHull(points);
    }

    bool Meets(const TexelArea& area) const {
        if (area.IsEmpty()) return false;
        const Vec2 low = Vec2{area.first} - kReadReach;
        const Vec2 high = Vec2{area.end} + kReadReach;
        if (Distance(glm::clamp(middle, low, high), middle) > radius) return false;
        if (hull.size() < 3) return true;
        const std::array corners{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
        // Apart if one of the hull's edges has all four corners outside it, or the hull lies wholly to one side.
        for (size_t i = 0; i < hull.size(); ++i) {
            const Vec2 from = hull[i];
            const Vec2 along = hull[(i + 1) % hull.size()] - from;
            const Vec2 outward{along.y, -along.x};
            if (std::ranges::all_of(corners, [&](Vec2 corner) { return Dot(corner - from, outward) > 0; }))
                return false;
        }
        const auto [left, right] = std::ranges::minmax(hull, {}, [](Vec2 point) { return point.x; });
        const auto [bottom, top] = std::ranges::minmax(hull, {}, [](Vec2 point) { return point.y; });
        return left.x <= high.x && right.x >= low.x && bottom.y <= high.y && top.y >= low.y;
    }

private:
    /// Counterclockwise, without points on its edges.
    static std::vector<Vec2> ConvexHull(std::array<Vec2, 8> points) {
        std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
        const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
        };
        std::vector<Vec2> hull;
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = hull.size();
            for (const Vec2 point : points) {
                while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                    hull.pop_back();
                hull.push_back(point);
            }
            hull.pop_back();  // Where the other half begins.
            std::ranges::reverse(points);
        }
        return hull;
    }

    Vec2 middle;
    float radius;
    std::vector<Vec2> hull;
};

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

ShadowPass::ShadowPass() {
    glSamplerParameteri(exactDepths, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(exactDepths, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(exactDepths, GL_TEXTURE_COMPARE_MODE, GL_NONE);
}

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

bool ShadowPass::SetAside(gl::Gpu& gpu, const std::vector<const MeshRenderer*>& moving, const Mat4& sunView) {
    const IVec2 size = map->target.Size();
    std::vector<TexelArea> areas;
    for (const MeshRenderer* caster : moving) {
        const TexelArea area = AreaOf(*caster, sunView, size);
        if (!area.IsEmpty()) areas.push_back(area);
    }
    areas = Joined(std::move(areas));

    // In rows, tallest first, so that little of each row is left empty.
    std::ranges::sort(areas, std::greater{}, [](const TexelArea& area) { return area.end.y - area.first.y; });
    int width = kStoreWidth;
    for (const TexelArea& area : areas) width = std::max(width, RoundedUp(area.end.x - area.first.x));
    std::vector<Patch> patches;
    IVec2 corner{0};
    int rowHeight = 0;
    for (const TexelArea& area : areas) {
        const IVec2 extent = area.end - area.first;
        if (corner.x + extent.x > width) corner = {0, corner.y + std::exchange(rowHeight, 0)};
        patches.push_back({area, corner});
        corner.x += extent.x;
        rowHeight = std::max(rowHeight, extent.y);
    }
    const IVec2 needed{width, RoundedUp(corner.y + rowHeight)};
    if (static_cast<float>(needed.x * needed.y) > kMostSetAside * static_cast<float>(size.x * size.y)) {
        PutBack(gpu);
        return false;
    }
    std::optional<Map>& store = stores[1 - lastStore];
    if (!store || glm::any(glm::lessThan(store->target.Size(), needed))) {
        store.emplace(store ? glm::max(store->target.Size(), needed) : needed);
    }
    // Where the last moving casters were drawn, the map's still depths wait in the last store.
    for (const Patch& patch : patches) CopyDepths(gpu, *map, *store, patch.inMap, patch.inStore);
    for (const Patch& patch : patches) {
        for (const Patch& last : setAside) {
            const TexelArea both{glm::max(patch.inMap.first, last.inMap.first),
                                 glm::min(patch.inMap.end, last.inMap.end)};
            if (both.IsEmpty()) continue;
            const IVec2 first = last.inStore + both.first - last.inMap.first;
            CopyDepths(gpu, *stores[lastStore], *store, {first, first + both.end - both.first},
                       patch.inStore + both.first - patch.inMap.first);
        }
    }
    PutBack(gpu);
    setAside = std::move(patches);
    lastStore = 1 - lastStore;
    return true;
}

void ShadowPass::PutBack(gl::Gpu& gpu) {
    for (const Patch& patch : setAside) {
        const IVec2 end = patch.inStore + patch.inMap.end - patch.inMap.first;
        CopyDepths(gpu, *stores[lastStore], *map, {patch.inStore, end}, patch.inMap.first);
    }
    setAside.clear();
}

void ShadowPass::CopyDepths(gl::Gpu& gpu, Map& from, const Map& into, const TexelArea& area, IVec2 to) const {
    into.target.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const gl::Program& program = gpu.Use({.source = gl::Source::DepthCopy});
    program.Set(gl::Uniform::Area, Vec4{Vec2{to}, Vec2{to + area.end - area.first}});
    program.Set(gl::Uniform::Shift, Vec4{Vec2{area.first - to}, 1.0f / Vec2{into.target.Size()}});
    from.depths.Bind(gl::Unit::Main);
    glBindSampler(static_cast<GLuint>(gl::Unit::Main), exactDepths);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindSampler(static_cast<GLuint>(gl::Unit::Main), 0);
    glDepthFunc(GL_LEQUAL);
    gpu.Count(2);
}

SunShadows ShadowPass::Draw(gl::Gpu& gpu, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    const Shadows kind = view.sun ? std::min(quality.shadows, view.sun->shadows) : Shadows::None;
    if (kind == Shadows::None || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0) {
        map.reset();
        stores = {};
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
    // The still casters are kept whether or not the view reads their shadows, or the still map would be drawn again
    // whenever the view turned.
    const ReadArea read(view, sunView.viewProjection, size, Vec2{sunView.area} * Vec2{size}, radius / texelMetres);
    std::vector<StillCaster> nowStill;
    std::vector<const MeshRenderer*> moving;
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!renderer->castsShadows || !frustum.Touches(renderer->WorldBounds())) continue;
        if (IsFloor(renderer->Owner().GetLayer()) || !view.DistanceIfShown(*renderer)) continue;
        if (IsMoving(*renderer)) {
            if (read.Meets(AreaOf(*renderer, sunView.viewProjection, size))) moving.push_back(renderer);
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
    }

    if (moving.empty()) {
        PutBack(gpu);
        stores = {};
    } else {
        isSpoilt = !SetAside(gpu, moving, sunView.viewProjection);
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
