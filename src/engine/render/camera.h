#pragma once

#include <array>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"

namespace busline {

inline constexpr const char* kMainCameraTag = "MainCamera";

/// Gives the camera on its object a sky other than the scene's.
class Skybox : public Component {
public:
    MaterialPtr material;
};

/// Looks along its object's z axis. Its geometry works without a window.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical.
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask cullingMask = ~LayerMask{Layer::Minimap};
    std::array<float, kLayerCount> layerCullDistances{};  ///< 0 leaves a layer to `farClip`.
    bool drawsSky = true;
    bool drawsFog = true;
    bool allowsPostProcessing = true;  ///< The edge filter, at the quality levels that have it.
    Color background = kBlack;         ///< Where there is no sky.
    TexturePtr target;                 ///< From `MakeRenderTexture`; the screen when empty.
    int depth = 0;                     ///< Of the cameras on the screen, only the deepest draws.

    /// The first enabled camera on an object tagged `kMainCameraTag`.
    static Camera* Main();

    IVec2 PixelSize() const;
    /// x and y run 0..1 from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// Whether any of the box may lie inside the view.
    bool Sees(const Bounds& bounds) const;
    /// From the world to the view's clip space.
    Mat4 ViewProjection() const;
};

}  // namespace busline
