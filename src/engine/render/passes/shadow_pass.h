#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/passes/view.h"

namespace busline {

/// How surfaces look the sun's shadows up.
struct SunShadows {
    Mat4 toMap{1};
    float texelMetres = 0;
    float texelUv = 0;
    uint8_t taps = 0;  ///< 0 when there are none.
};

/// Draws what the sun sees of the stretch in front of a camera, and leaves it bound to the shadow unit.
class ShadowPass {
public:
    SunShadows Draw(gl::Gpu& gpu, const View& view);

private:
    struct Map {
        explicit Map(IVec2 size)
            : depths(size, GL_DEPTH_COMPONENT16), target(gl::RenderTarget::DepthOnly(size, depths)) {}

        gl::Image depths;
        gl::RenderTarget target;
    };

    std::optional<Map> map;
};

}  // namespace busline
