/*
 * Keeps a renderer's materials, its bounds and its place in the list of enabled renderers.
 * Materials are shared until an instance is asked for, and world bounds are worked out only when
 * read after a change.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/statics.h"
#include "engine/render/camera.h"

namespace busline {
namespace {

Static<std::vector<MeshRenderer*>> enabledRenderers;

}  // namespace

void MeshRenderer::SetModel(Model newModel) {
    model = std::move(newModel);
    // Forgets the instances. Entries left in `originals` do no harm, as they are read only for a
    // slot that has an instance.
    instances.assign(model.size(), nullptr);
    localBounds = {};
    for (const Surface& surface : model) {
        if (surface.mesh) localBounds.Include(surface.mesh->LocalBounds());
    }
    areBoundsStale = true;
}

void MeshRenderer::SetSharedMaterial(int slot, MaterialPtr material) {
    // Another material ends the slot's instance, so `MaterialInstance` will copy afresh; setting
    // the instance itself keeps it.
    if (material.get() != instances.at(slot)) instances[slot] = nullptr;
    model[slot].material = std::move(material);
}

Material& MeshRenderer::MaterialInstance(int slot) {
    MaterialPtr& material = model.at(slot).material;
    if (!instances[slot]) {
        originals[slot] = material;
        material = MakeMaterial(material ? *material : Material{});
        // Only marks which material is the copy; the model's slot owns it.
        instances[slot] = material.get();
    }
    return *material;
}

const MaterialPtr& MeshRenderer::OriginalMaterial(int slot) const {
    return instances.at(slot) ? originals.at(slot) : SharedMaterial(slot);
}

const Bounds& MeshRenderer::WorldBounds() const {
    // While the renderer is inactive the cache is not relied on, and each call computes the bounds
    // again.
    if (areBoundsStale || !IsActiveAndEnabled()) {
        worldBounds = localBounds.Transformed(Owner().WorldMatrix());
        areBoundsStale = false;
    }
    return worldBounds;
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsActiveAndEnabled() && camera && camera->Sees(WorldBounds());
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return *enabledRenderers; }

void MeshRenderer::OnEnable() {
    areBoundsStale = true;
    listIndex = enabledRenderers->size();
    enabledRenderers->push_back(this);
}

void MeshRenderer::OnDisable() {
    // The last renderer takes the freed place and learns its new index, so removal needs no search
    // but does not keep the order.
    MeshRenderer* last = enabledRenderers->back();
    (*enabledRenderers)[listIndex] = last;
    last->listIndex = listIndex;
    enabledRenderers->pop_back();
}

MeshRenderer& AddModel(SceneObject& object, Model model) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetModel(std::move(model)); });
}

}  // namespace busline
