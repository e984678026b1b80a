#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace busline {

/// A mesh with its material: one slot of a renderer.
struct Surface {
    MeshPtr mesh;
    MaterialPtr material;
};

using Model = std::vector<Surface>;

/// Values that one renderer uses in place of its materials', without copying them.
struct PropertyBlock {
    std::optional<Color> color;
    std::optional<Color> emissionColor;
    std::optional<Vec2> textureOffset;
    TexturePtr texture;
    TexturePtr emissionMap;
};

/// Draws a model at its object while it is enabled.
class MeshRenderer : public Component {
public:
    PropertyBlock overrides;
    std::map<int, PropertyBlock> slotOverrides;  ///< A slot that has a block here ignores `overrides`.
    bool castsShadows = true;
    bool receivesShadows = true;
    /// It shows only through openings in the solids around it, which are therefore drawn first: the seats of a bus
    /// behind its walls are then never lit only to be covered.
    bool isInside = false;
    /// Metres from the camera to the bounds between which it is drawn, for levels of detail.
    float minDistance = 0;
    float maxDistance = kFloatMax;

    const Model& GetModel() const { return model; }
    void SetModel(Model newModel);

    int SlotCount() const { return static_cast<int>(model.size()); }
    const MaterialPtr& SharedMaterial(int slot = 0) const { return model.at(slot).material; }
    void SetSharedMaterial(int slot, MaterialPtr material);
    /// The slot's material, copied for this renderer alone the first time.
    Material& MaterialInstance(int slot = 0);
    /// What the slot's instance was copied from; without an instance, its material.
    const MaterialPtr& OriginalMaterial(int slot) const;

    const Bounds& WorldBounds() const;
    /// Whether the main camera has it in view.
    bool IsVisible() const;

    /// Those that are active and enabled, in no order.
    static const std::vector<MeshRenderer*>& Enabled();

private:
    void OnEnable() override;
    void OnMoved() override { areBoundsStale = true; }
    void OnDisable() override;

    Model model;
    std::vector<const Material*> instances;
    std::map<int, MaterialPtr> originals;
    size_t listIndex = 0;
    Bounds localBounds;  ///< Of every slot's mesh, which never changes.
    mutable Bounds worldBounds;
    mutable bool areBoundsStale = true;
};

MeshRenderer& AddModel(SceneObject& object, Model model);

}  // namespace busline
