#pragma once

#include "engine/render/passes/rehearsal.h"

namespace busline {

/// Draws the game with the current OpenGL context, which must outlive it. The window owns the only one.
class Renderer {
public:
    /// Throws `StartupError` when the shaders are missing or refused.
    Renderer();

    /// Every camera that draws into a texture, the deepest of the others, and the interface over it.
    void Draw(IVec2 screenSize);
    /// Has the loaded scenes rehearsed: a little at a time while the interface hides the world, and whatever is left
    /// before the world is next seen.
    void PrepareForNewScene();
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
    void Rehearse(const View& view, const SunShadows& shadows);
    void ShowCanvas(IVec2 size);

    gl::Gpu gpu;
    ShadowPass shadowPass;
    WorldPass worldPass{gpu};
    std::optional<Canvas> canvas;
    Overlay overlay;
    std::optional<Rehearsal> rehearsal;
};

}  // namespace busline
