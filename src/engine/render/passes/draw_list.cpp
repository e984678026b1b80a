#include "engine/render/passes/draw_list.h"

#include "engine/core/find.h"
#include "engine/render/passes/billboards.h"
#include "engine/render/passes/skyline.h"

namespace busline {
namespace {

constexpr int kDecalLevels = 16;
constexpr int kFlareOrder = 100;
constexpr float kForegroundDepth = 25;

/// Floors reach right up to the camera yet hide next to nothing, so they follow what stands on them, each after the
/// markings that cover it. Holes cost more than plain surfaces, which makes it worth hiding them first.
int SolidOrder(const Material& material, const MeshRenderer& renderer) {
    const Layer layer = renderer.Owner().GetLayer();
    if (IsFloor(layer)) return 2 + kDecalLevels - material.decalLevel;
    int order = material.blend == Blend::Cutout ? 1 : 0;
    if (layer == Layer::Player) order = -1;  // It fills the middle of every view.
    return renderer.isInside ? order + 1 : order;
}

/// What lies on a surface goes under all that floats in front of it.
int BlendedOrder(const Material& material, const MeshRenderer& renderer) {
    if (renderer.Owner().GetLayer() == Layer::Water) return -2 * kDecalLevels;
    return material.decalLevel > 0 ? material.decalLevel - kDecalLevels : 0;
}

Skyline SkylineOf(const View& view) {
    Skyline skyline(view.pose.position);
    if (view.camera.isOrthographic) return skyline;
    for (const Occluder* occluder : FindAll<Occluder>()) {
        if (!occluder->ground.IsEmpty() && view.camera.cullingMask.Has(occluder->Owner().GetLayer()))
            skyline.Add(occluder->ground);
        const auto* walls = occluder->Owner().Get<MeshRenderer>();
        if (!walls || !walls->IsEnabled() || !view.frustum.Touches(walls->WorldBounds())) continue;
        if (!view.DistanceIfShown(*walls)) continue;
        for (const Occluder::Block& block : occluder->blocks) skyline.Add(block);
    }
    return skyline;
}

/// Ties go by age and slot, or they would flicker as other things come into view.
auto SortKey(const DrawItem& item, float depth) {
    return std::tuple(item.order, depth, item.renderer ? item.renderer->Owner().Id() : 0, item.surface);
}

/// The parts of a mesh that lie in the view and are not hidden behind the skyline.
PartMask PartsShown(const View& view, const Skyline& skyline, const Mesh& mesh, const Mat4& toWorld) {
    const std::vector<Mesh::Part>& parts = mesh.Parts();
    if (parts.size() < 2) return kAllParts;
    PartMask shown = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Bounds bounds = parts[i].bounds.Transformed(toWorld);
        if (view.frustum.Touches(bounds) && !skyline.Hides(bounds)) shown |= PartMask{1} << i;
    }
    return shown;
}

}  // namespace

DrawItem DrawItem::Of(const MeshRenderer& renderer, int slot) {
    const auto own = renderer.slotOverrides.find(slot);
    return {&renderer.GetModel()[slot], &renderer,
            own == renderer.slotOverrides.end() ? &renderer.overrides : &own->second};
}

const TexturePtr& DrawItem::MainTexture() const {
    return overrides && overrides->texture ? overrides->texture : GetMaterial().texture;
}

Vec4 DrawItem::UvTransform() const {
    const Material& material = GetMaterial();
    return {material.textureScale,
            overrides ? overrides->textureOffset.value_or(material.textureOffset) : material.textureOffset};
}

DrawList::DrawList(const View& view) {
    AddRenderers(view);
    AddEffects(view);
    // The foreground has the pixels and the rest has the triangles. Finishing it first, floors and all, lets a software
    // rasteriser's threads fill it while this one is still busy with the rest.
    std::ranges::sort(solid, {}, [](const DrawItem& item) {
        return std::pair(item.distance > kForegroundDepth, SortKey(item, item.distance));
    });
    std::ranges::sort(blended, {}, [](const DrawItem& item) { return SortKey(item, -item.distance); });
}

void DrawList::AddRenderers(const View& view) {
    const Skyline skyline = SkylineOf(view);
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        if (!view.frustum.Touches(renderer->WorldBounds())) continue;
        const auto distance = view.DistanceIfShown(*renderer);
        if (!distance || skyline.Hides(renderer->WorldBounds())) continue;
        const SceneObject& object = renderer->Owner();
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            DrawItem item = DrawItem::Of(*renderer, slot);
            if (!IsDrawable(*item.surface)) continue;
            if (renderer->SlotCount() > 1 &&
                !view.frustum.Touches(item.surface->mesh->LocalBounds().Transformed(object.WorldMatrix()))) {
                continue;
            }
            item.parts = PartsShown(view, skyline, *item.surface->mesh, object.WorldMatrix());
            if (item.parts == 0) continue;
            const bool isBlended = IsBlended(item.GetMaterial());
            item.distance = *distance;
            item.order = (isBlended ? BlendedOrder : SolidOrder)(item.GetMaterial(), *renderer);
            (isBlended ? blended : solid).push_back(item);
        }
    }
}

void DrawList::AddEffects(const View& view) {
    const auto isShown = [&](const Component& effect) {
        const Layer layer = effect.Owner().GetLayer();
        return effect.IsEnabled() && layer != Layer::UI && view.camera.cullingMask.Has(layer);
    };
    for (const ParticleSystem* system : FindAll<ParticleSystem>()) {
        if (!isShown(*system) || system->Particles().empty()) continue;
        AddBuilt(view, {BillboardsOf(*system, view), system->material}, system->sortingOrder);
    }
    for (const LensFlare* flare : FindAll<LensFlare>()) {
        if (!isShown(*flare) || !flare->flare || flare->brightness <= 0) continue;
        AddBuilt(view, {BillboardOf(*flare, view), GlareOf(*flare)}, kFlareOrder);
    }
}

void DrawList::AddBuilt(const View& view, Surface surface, int order) {
    if (!IsDrawable(surface) || !view.frustum.Touches(surface.mesh->LocalBounds())) return;
    const float distance = Distance(surface.mesh->LocalBounds().Center(), view.pose.position);
    blended.push_back({.surface = &built.emplace_back(std::move(surface)), .distance = distance, .order = order});
}

}  // namespace busline
