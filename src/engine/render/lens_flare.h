#pragma once

#include "engine/core/scene_object.h"
#include "engine/render/texture.h"

namespace busline {

/// A glare around a lamp at its object, hidden by whatever stands in front.
class LensFlare : public Component {
public:
    TexturePtr flare;  ///< Nothing is drawn without one.
    Color color = kWhite;
    float brightness = 1;  ///< At 1 it spans about a fifth of the view's height.
};

}  // namespace busline
