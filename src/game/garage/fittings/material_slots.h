#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"

// Putting a fitting's textures on a bus.
namespace busline {

/// The save key of a bus that has been given no other.
inline constexpr const char* kDefaultBusSaveKey = "BusModel-5";

/// A texture that is made only when it is worn: a livery takes megabytes, and a bus has many. Empty: none.
using TextureSource = std::function<TexturePtr()>;

inline TexturePtr TextureOf(const TextureSource& source) { return source ? source() : nullptr; }

/// The renderer's slot that is nearest to `wanted`.
inline int NearestSlot(const MeshRenderer& renderer, int wanted) { return Clamp(wanted, 0, renderer.SlotCount() - 1); }

/// The renderer's own copy of that slot's material; nothing when there is no such renderer or material.
inline Material* WritableMaterial(MeshRenderer* renderer, int slot) {
    if (!renderer || renderer->SlotCount() == 0) return nullptr;
    slot = NearestSlot(*renderer, slot);
    return renderer->SharedMaterial(slot) ? &renderer->MaterialInstance(slot) : nullptr;
}

/// The names under which a fitting looks for a material's main texture.
struct AlbedoNames {
    std::string albedoProperty = kBaseMapProperty;
    std::string fallbackAlbedoProperty = kMainTexProperty;

    bool Fit(const Material& material) const {
        return material.HasProperty(albedoProperty) || material.HasProperty(fallbackAlbedoProperty);
    }

    /// No texture leaves the material as it is.
    void SetAlbedo(Material& material, const TexturePtr& texture) const {
        if (texture && Fit(material)) material.texture = texture;
    }
};

}  // namespace busline
