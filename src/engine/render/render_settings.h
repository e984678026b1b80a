#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline {

class Scene;

/// The sky and the air of a scene. Those of the active scene are drawn.
struct RenderSettings {
    MaterialPtr skybox;
    Model skyBodies;  ///< Sun, moon and stars: blended over the sky, around the camera and infinitely far away.

    bool fog = false;
    Color fogColor = Grey(0.5f);
    float fogStart = 60;
    float fogEnd = 300;

    Color ambientSky = Grey(0.6f);
    Color ambientEquator = Grey(0.5f);
    Color ambientGround = Grey(0.4f);

    static RenderSettings& Of(Scene& scene);
    static RenderSettings& Current();
};

}  // namespace busline
