#pragma once

#include "engine/core/color.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"

namespace busline {

enum class Shadows { None, Hard, Soft };

/// Shines along its object's z axis. The brightest directional light is the sun.
class Light : public Component {
public:
    enum class Type { Directional, Spot };

    Type type = Type::Spot;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  ///< The whole cone.
    float innerSpotAngle = 20;
    Shadows shadows = Shadows::None;  ///< Only the sun casts any.
    LayerMask cullingMask = LayerMask::All();

    /// Stored only.
    TexturePtr cookie;
    float bounceIntensity = 1;
    bool forcesPerVertex = false;
};

}  // namespace busline
