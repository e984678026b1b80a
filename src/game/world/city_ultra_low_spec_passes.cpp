/*
 * Sweeps the loaded scene for lights, renderers, terrains, particle systems, animators and cameras
 * and writes cheaper values straight into them. No pass records what it overwrites, so an edit
 * lasts as long as the object or material that holds it. Terrain settings, particle counts and
 * texture mip levels only move towards the cheaper side, so a scene already below a limit keeps
 * its own value.
 */
#include "engine/core/core.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/terrain.h"
#include "game/bus/player_bus.h"
#include "game/world/city_ultra_low_spec.h"

namespace busline {
namespace {

constexpr int kSimplifiedMipLevel = 2;
constexpr int kParticleRaycastBudget = 8;

// Edits the material in place, so whatever shares it changes too, even a renderer that the
// caller's filters passed over.
void Simplify(Material& material) {
    for (const char* keyword : {"_NORMALMAP", kEmissionKeyword, "_DETAIL_MULX2"}) material.keywords.erase(keyword);
    material.keywords.insert({kNoHighlightsKeyword, "_ENVIRONMENTREFLECTIONS_OFF"});
    // Without mipmaps there is no smaller level to fall back on. Level 2 turns 1024 texels into
    // 256, and a texture already held at 3 stays there.
    if (Texture* texture = material.texture.get(); texture && texture->Options().mipmaps) {
        texture->minMipLevel = std::max(texture->minMipLevel, kSimplifiedMipLevel);
    }
}

template <class T>
void Cap(T& value, T most) {
    value = std::min(value, most);
}

}  // namespace

void CityUltraLowSpecBuiltinBI::SanitizeAllLights() const {
    Light* sun = nullptr;
    for (Light* light : GetAll<Light>(true)) {
        light->shadows = Shadows::None;
        // Inactive lights are included, so one switched on later casts no shadow either. The
        // strict comparison keeps the first of two equally bright suns.
        if (light->type == Light::Type::Directional && (!sun || light->intensity > sun->intensity)) sun = light;
    }
    if (sun && !disableAllShadows) sun->shadows = Shadows::Hard;
}

void CityUltraLowSpecBuiltinBI::SimplifyMaterials() const {
    const SceneObject* player = affectDistance > 0 ? FindPlayerRoot() : nullptr;
    for (MeshRenderer* renderer : GetAll<MeshRenderer>(false)) {
        const SceneObject& object = renderer->Owner();
        if (!simplifyLayers.Has(object.GetLayer()) && !ContainsAnyIgnoreCase(object.Name(), nameKeywords)) continue;
        if (player && Distance(object.Position(), player->Position()) > affectDistance) continue;
        renderer->castsShadows = renderer->receivesShadows = false;
        for (const Surface& surface : renderer->GetModel()) {
            if (surface.material) Simplify(*surface.material);
        }
    }
}

SceneObject* CityUltraLowSpecBuiltinBI::FindPlayerRoot() {
    if (SceneObject* tagged = FindPlayerBus()) return tagged;
    const std::vector<SceneObject*> objects = AllObjects(Inactive::Include);
    // One full sweep per word, so an object with "Player" in its name wins over a "Bus" found
    // earlier in the list.
    for (const char* part : {"Player", "Bus"}) {
        for (SceneObject* object : objects) {
            if (ContainsIgnoreCase(object->Name(), part)) return object;
        }
    }
    return nullptr;
}

void CityUltraLowSpecBuiltinBI::TuneTerrains() const {
    for (Terrain* terrain : GetAll<Terrain>(false)) {
        // A larger error means a coarser mesh, so this limit is a floor while the ones below are
        // ceilings.
        terrain->heightmapPixelError = std::max(terrain->heightmapPixelError, terrainPixelError);
        if (terrainBasemapDistance > 0) Cap(terrain->basemapDistance, terrainBasemapDistance);
        Cap(terrain->detailDistance, terrainDetailDistance);
        Cap(terrain->detailDensity, terrainDetailDensity);
        Cap(terrain->treeDistance, terrainTreeDistance);
        Cap(terrain->treeBillboardStart, terrainBillboardStart);
        terrain->ApplyDistances();
    }
}

void CityUltraLowSpecBuiltinBI::ClampParticles() const {
    for (ParticleSystem* system : GetAll<ParticleSystem>(false)) {
        Cap(system->maxParticles, maxParticles);
        if (disableParticleCollision) system->collides = false;
        if (!system->emits) continue;
        // Capping both ends alike keeps their order: 10 to 40 becomes 10 to 25, and 30 to 40
        // becomes 25 to 25.
        for (ParticleSystem::Burst& burst : system->bursts) {
            Cap(burst.minCount, maxBurstCount);
            Cap(burst.maxCount, maxBurstCount);
        }
    }
    // This is one engine-wide value, assigned outright rather than capped.
    Quality::Settings().particleRaycastBudget = kParticleRaycastBudget;
}

void CityUltraLowSpecBuiltinBI::CullAnimators() {
    for (Animator* animator : GetAll<Animator>(false)) animator->culling = Animator::Culling::OnlyWhileVisible;
}

void CityUltraLowSpecBuiltinBI::TryDisablePostFX() {
    for (Camera* camera : GetAll<Camera>(true)) camera->allowsPostProcessing = false;
}

}  // namespace busline
