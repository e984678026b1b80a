#pragma once

#include <unordered_map>

#include "engine/render/gl/gpu.h"
#include "engine/render/passes/view.h"

namespace busline {

/// How surfaces look the sun's shadows up.
struct SunShadows {
    Mat4 toMap{1};
    /// Where the shadowed ground is centred in the map, and map widths to its radius: the shadows fade out at its rim.
    Vec4 area{0.5f, 0.5f, 1, 0};
    float texelMetres = 0;
    float texelUv = 0;
    uint8_t taps = 0;  ///< 0 when there are none.
};

/// Texels of a map, from `first` up to but not including `end`.
struct TexelArea {
    IVec2 first;
    IVec2 end;
};

/// Draws what the sun sees of the stretch in front of a camera, and leaves it bound to the shadow unit. What stands
/// still is drawn again only when it or the stretch has moved a good way; what moves is drawn over a copy of it.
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

    /// A caster as the still map was drawn with it.
    struct StillCaster {
        const MeshRenderer* renderer;
        const Surface* model;
        Mat4 place;

        bool operator==(const StillCaster&) const = default;
    };

    struct Motion {
        Mat4 place;
        int64_t lastMoved;
        int64_t lastSeen;
    };

    bool IsMoving(const MeshRenderer& renderer);
    /// Makes the map with moving casters the still map again, and tells where they will now be drawn over it.
    void CopyStill(const std::vector<const MeshRenderer*>& moving, const Mat4& sunView, bool isStillNew);

    std::optional<Map> still;
    std::optional<Map> withMoving;
    Mat4 stillView{0};
    std::vector<StillCaster> stillCasters;
    std::unordered_map<const MeshRenderer*, Motion> motions;
    /// Where the last moving casters were drawn over the copy: everywhere else it is the same as the still map.
    std::vector<TexelArea> movedOver;
    int64_t drawing = 0;
};

}  // namespace busline
