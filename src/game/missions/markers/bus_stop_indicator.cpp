#include "game/missions/markers/bus_stop_indicator.h"

#include "engine/render/mesh_renderer.h"

namespace busline {

void BusStopIndicator::OnStart() {
    Every(spawnInterval, [this] { SpawnBar(); }, 0);
}

void BusStopIndicator::SpawnBar() {
    // The timer runs on while the indicator is off, when nothing would fade a bar and remove it.
    if (!IsActiveAndEnabled() || !glowBarPrefab) return;
    SceneObject& bar = Instantiate(glowBarPrefab, {Owner().Position()}, &Owner());
    Start(AnimateBar(bar));
}

Routine BusStopIndicator::AnimateBar(Ref<SceneObject> bar) {
    // A bar without a coloured renderer cannot fade, but it still rises and goes.
    const Ref<MeshRenderer> renderer = bar->Get<MeshRenderer>();
    const Material* material = renderer && renderer->SlotCount() > 0 ? renderer->SharedMaterial().get() : nullptr;
    const Color color = material ? material->color : kWhite;
    const Vec3 from = bar->LocalPosition();
    for (float timer = 0; timer < fadeDuration && bar;) {
        const float t = timer / fadeDuration;
        bar->SetLocalPosition(from + kUp * (t * riseDistance));
        if (renderer && material) renderer->overrides.color = color.WithAlpha(Lerp(color.a, 0, t));
        timer += Time::Delta();
        co_await NextFrame();
    }
    Destroy(bar);
}

}  // namespace busline
