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
    const Ref<MeshRenderer> renderer = bar->Get<MeshRenderer>();
    const Color color = renderer->SharedMaterial()->color;
    const Vec3 from = bar->LocalPosition();
    for (float timer = 0; timer < fadeDuration && renderer;) {
        const float t = timer / fadeDuration;
        bar->SetLocalPosition(from + kUp * (t * riseDistance));
        renderer->overrides.color = color.WithAlpha(Lerp(color.a, 0, t));
        timer += Time::Delta();
        co_await NextFrame();
    }
    Destroy(bar);
}

}  // namespace busline
