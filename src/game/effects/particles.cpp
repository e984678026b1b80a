/*
 * Puts a copy of a particle template at the centre of an interface element and starts the system
 * on its root. A looping effect runs on until the caller destroys the returned object.
 */
#include "game/effects/particles.h"

#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"

namespace busline::fx {

SceneObject* SpawnUIParticleEffect(const ObjectTemplate& effect, SceneObject* parent, Emission emission) {
    if (!effect || !parent) return nullptr;
    SceneObject& instance = Instantiate(effect, parent);
    RectOf(instance).SetAnchoredPosition({0, 0});
    instance.SetLocalScale(1);
    instance.SetLocalRotation(kNoRotation);
    for (ParticleSystem* system : instance.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->space = ParticleSystem::Space::Local;
        system->sortingOrder = 1;
    }
    if (auto* system = instance.Get<ParticleSystem>()) {
        system->loops = emission == Emission::Looping;
        system->Play();
        // The last particle may be born at the very end: 2 seconds of emission and lifetimes up to
        // 1.5 need 3.5.
        if (emission == Emission::Once) DestroyAfter(&instance, system->duration + system->lifetime.max);
    }
    return &instance;
}

}  // namespace busline::fx
