#pragma once

#include "engine/render/light.h"

namespace busline {

/// How much work goes into the picture.
struct QualitySettings {
    Shadows shadows = Shadows::None;
    float shadowDistance = 0;
    int shadowMapSize = 0;  ///< Texels a side. At 0 there are no shadows, whatever `shadows` says.
    /// Spot lights drawn at once. Two always are, so that headlights light the road.
    int pixelLightCount = 2;
    int antiAliasing = 0;           ///< Samples a pixel.
    bool smoothsEdges = false;      ///< A filter over the finished picture, where `antiAliasing` is off.
    bool gradesColors = false;      ///< That filter also deepens the colours and shades the corners.
    bool blendsMipmaps = false;     ///< No visible steps in a texture's sharpness.
    bool sharpensTextures = false;  ///< Finer mipmaps, for signs and roads seen at a slant.
    bool hasFineGloss = false;      ///< Highlights for each pixel, not each vertex.
    int textureMipLimit = 0;        ///< 1 halves the world's textures, 2 quarters them.
    float detailDistanceScale = 1;  ///< Stretches the distances of every `MeshRenderer`, and `shadowDistance`.

    /// Stored only: the renderer has no such features.
    int shadowCascades = 1;
    bool anisotropicFiltering = false;
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    int particleRaycastBudget = 256;
};

namespace Quality {

/// Low, medium, high and ultra. The game starts at 0.
inline constexpr int kLevelCount = 4;

int Level();
/// Replaces `Settings` with those of the level, which is clamped.
void SetLevel(int level);
/// Changes take effect at the next drawing.
QualitySettings& Settings();

}  // namespace Quality
}  // namespace busline
