/*
 * Draws one surface for each drawable combination of material, shadow reception and spot light
 * count, over as many calls as the deadline demands. Each call walks the loaded renderers from the
 * start, and `done` skips what earlier calls drew. Particles and flares follow in the call that
 * gets through them all.
 */
#include "engine/render/passes/rehearsal.h"

#include "engine/core/find.h"
#include "engine/render/passes/billboards.h"

namespace busline {
namespace {

/// The view with no spot light, and with every pair more that the loaded lights could add, shining on everything.
std::vector<View> LightingsOf(View view) {
    const auto isSpot = [](const Light* light) { return light->type == Light::Type::Spot; };
    const auto loaded = static_cast<size_t>(std::ranges::count_if(FindAll<Light>(Inactive::Include), isSpot));
    const ViewSpot everywhere{{Vec3{-kFloatMax}, Vec3{kFloatMax}}, LayerMask::All(), {}};
    view.spots.clear();
    std::vector<View> lightings{view};
    // Three loaded spot lights, with room for four, give lightings of 0, 2 and 4.
    while (view.spots.size() < std::min(loaded, View::RoomForSpots())) {
        view.spots.insert(view.spots.end(), 2, everywhere);
        lightings.push_back(view);
    }
    return lightings;
}

std::vector<Surface> EffectSurfaces() {
    // One vertex used three times makes a triangle without area: it is drawn like any other but
    // fills no pixels.
    const auto speck = std::make_shared<Mesh>(MeshData{{Vertex{}}, {0, 0, 0}});
    std::vector<Surface> surfaces;
    for (const ParticleSystem* system : FindAll<ParticleSystem>(Inactive::Include)) {
        if (system->Owner().GetLayer() != Layer::UI) surfaces.push_back({speck, system->material});
    }
    for (const LensFlare* flare : FindAll<LensFlare>(Inactive::Include)) surfaces.push_back({speck, GlareOf(*flare)});
    return surfaces;
}

}  // namespace

bool Rehearsal::Continue(WorldPass& pass, const View& view, const SunShadows& shadows, Deadline deadline) {
    const std::vector<MeshRenderer*> renderers = FindAll<MeshRenderer>(Inactive::Include);
    for (const View& lighting : LightingsOf(view)) {
        for (const MeshRenderer* renderer : renderers) {
            for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
                const DrawItem item = DrawItem::Of(*renderer, slot);
                if (!IsDrawable(*item.surface)) continue;
                // Entered before it is drawn, so that a call cut short by the deadline does not
                // repeat it.
                if (!done.emplace(&item.GetMaterial(), renderer->receivesShadows, lighting.spots.size()).second)
                    continue;
                pass.DrawAlone(lighting, shadows, item);
                // Checked only after a drawing, so that even a late call gets one further.
                if (std::chrono::steady_clock::now() > deadline) return false;
            }
        }
    }
    // These are not entered in `done` and ignore the deadline.
    for (const Surface& surface : EffectSurfaces()) {
        if (IsDrawable(surface)) pass.DrawAlone(view, shadows, {&surface});
    }
    return true;
}

}  // namespace busline
