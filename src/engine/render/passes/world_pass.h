#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/passes/shadow_pass.h"

namespace busline {

/// Draws a camera's view into the bound target: solid things, the sky in what is left, then the see-through ones.
class WorldPass {
public:
    explicit WorldPass(gl::Gpu& gpu);

    void Draw(const View& view, const SunShadows& shadows) { Draw(view, shadows, DrawList(view)); }
    /// With the list of what the view shows, gathered before.
    void Draw(const View& view, const SunShadows& shadows, const DrawList& list);
    /// In the state that `Draw` would draw it in, but not in the right place.
    void DrawAlone(const View& view, const SunShadows& shadows, const DrawItem& item);

private:
    /// Unless `isWhole`, leaves out what of a block lies wholly outside the view.
    void DrawSurface(const View& view, const SunShadows& shadows, const DrawItem& item, bool isWhole = false);
    void DrawSky(const View& view, const MaterialPtr& sky);
    /// What every shader does alike: blending, tint, texture, and the triangles themselves.
    /// With `depths`, along the heading that the mesh was last sorted for, only what reaches between them is drawn.
    void Finish(const gl::Program& program, const DrawItem& item, Color tint,
                std::optional<std::pair<float, float>> depths = std::nullopt);

    gl::Gpu& gpu;
    gl::BufferHandle viewUniforms;
    MeshPtr dome;
};

}  // namespace busline
