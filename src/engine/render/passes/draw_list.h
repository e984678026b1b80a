#pragma once

#include <deque>
#include <vector>

#include "engine/render/gl/image.h"
#include "engine/render/passes/view.h"
#include "engine/render/quality.h"

namespace busline {

/// One surface to be drawn.
struct DrawItem {
    const Surface* surface;
    const MeshRenderer* renderer = nullptr;  ///< None for what is built in world space.
    const PropertyBlock* overrides = nullptr;
    float distance = 0;
    int order = 0;               ///< Lower goes first, whatever the distance.
    PartMask parts = kAllParts;  ///< Of its mesh's parts, those that the view may show.

    static DrawItem Of(const MeshRenderer& renderer, int slot);

    Material& GetMaterial() const { return *surface->material; }
    const TexturePtr& MainTexture() const;
    /// Scale, then offset.
    Vec4 UvTransform() const;
};

/// Everything that a view shows, in the order of drawing.
class DrawList {
public:
    explicit DrawList(const View& view);

    std::vector<DrawItem> solid;    ///< Front to back, so that hidden pixels are never shaded.
    std::vector<DrawItem> blended;  ///< Back to front.

private:
    void AddRenderers(const View& view);
    void AddEffects(const View& view);
    void AddBuilt(const View& view, Surface surface, int order);

    std::deque<Surface> built;
};

inline bool IsDrawable(const Surface& surface) {
    return surface.mesh && surface.material && surface.mesh->TriangleCount() > 0;
}

inline bool IsBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

inline gl::Sampling WorldSampling(const Texture& texture) {
    const QualitySettings& quality = Quality::Settings();
    return {quality.blendsMipmaps, std::max(quality.textureMipLimit, texture.minMipLevel)};
}

inline bool IsFloor(Layer layer) { return layer == Layer::Ground || layer == Layer::Water; }

}  // namespace busline
