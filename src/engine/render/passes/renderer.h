#pragma once

#include "engine/render/passes/world_pass.h"

namespace busline {

/// Draws the game with the current OpenGL context, which must outlive it. The window owns the only one.
class Renderer {
public:
    /// Throws `StartupError` when the shaders are missing or refused.
    Renderer();

    /// Every camera that draws into a texture, the deepest of the others, and the interface over it.
    void Draw(IVec2 screenSize);
    /// Has the next drawing compile every shader and upload every texture that the loaded scenes hold. Each of those
    /// stalls a frame, which is better done behind a loading screen than at a street corner.
    void RehearseNextTime() { rehearses = true; }
    /// Waits until the drawing is done.
    static void Finish() { glFinish(); }
    static Bitmap ReadScreen(IVec2 screenSize);
    const FrameStats& Stats() const { return gpu.stats; }

private:
    /// Where the world is drawn when its edges are smoothed on the way to the screen.
    struct Canvas {
        Canvas(IVec2 size, int samples);

        int samples;
        gl::Image picture;
        gl::RenderTarget plain;
        std::optional<gl::RenderTarget> multisampled;
    };

    void DrawOnScreen(const Camera& camera, IVec2 size);
    void ShowCanvas(IVec2 size);

    gl::Gpu gpu;
    ShadowPass shadowPass;
    WorldPass worldPass{gpu};
    std::optional<Canvas> canvas;
    Overlay overlay;
    bool rehearses = false;
};

}  // namespace busline
