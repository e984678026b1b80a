#pragma once

#include <array>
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

    bool IsEmpty() const { return !glm::all(glm::lessThan(first, end)); }
};

/// Draws what the sun sees of the stretch in front of a camera, and leaves it bound to the shadow unit. What stands
/// still is drawn again only when it or the stretch has moved a good way; what moves is drawn over it, after the
/// patches that it covers have been set aside, and they are put back before the next drawing.
class ShadowPass {
public:
    ShadowPass();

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

    /// A patch of the still map, and where in the store it waits while moving casters cover it.
    struct Patch {
        TexelArea inMap;
        IVec2 inStore;
    };

    bool IsMoving(const MeshRenderer& renderer);
    /// Copies into the other store what the moving casters are about to cover, and then makes the map the still map
    /// again. False when that is too much to keep, and the still casters must be drawn again next time.
    bool SetAside(gl::Gpu& gpu, const std::vector<const MeshRenderer*>& moving, const Mat4& sunView);
    /// Makes the map the still map again.
    void PutBack(gl::Gpu& gpu);
    /// Copies the depths of an area of one map into another, landing with its first texel at `to`. They are drawn in
    /// the rasteriser's order: a copy through memory would first wait until everything sent had been drawn.
    void CopyDepths(gl::Gpu& gpu, Map& from, const Map& into, const TexelArea& area, IVec2 to) const;

    /// Reads depths as they are, where the map's own sampling compares them.
    gl::SamplerHandle exactDepths;
    std::optional<Map> map;
    /// The patches of the still map under the last moving casters, side by side, in the last store; the other takes
    /// the next, so that nothing is read in the frame that wrote it, which would wait until it is drawn. Far smaller
    /// than the map.
    std::array<std::optional<Map>, 2> stores;
    size_t lastStore = 0;
    std::vector<Patch> setAside;
    /// Moving casters were drawn where no patch was set aside.
    bool isSpoilt = false;
    Mat4 stillView{0};
    std::vector<StillCaster> stillCasters;
    std::unordered_map<const MeshRenderer*, Motion> motions;
    int64_t drawing = 0;
};

}  // namespace busline
