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
    /// Where the world is drawn when its edges are smoothed on the way to the screen. Samples go straight onto the
    /// screen where the driver allows; the plain picture is only made for the filter, or where it does not.
    struct Canvas {
        Canvas(IVec2 size, int samples, bool isResolvedOnScreen);

        /// Made on first use.
        const gl::RenderTarget& Plain();

        IVec2 size;
        int samples;
        std::optional<gl::Image> picture;
        std::optional<gl::RenderTarget> plain;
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
    /// Unknown until samples are first resolved onto it.
    std::optional<bool> screenTakesSamples;
};

}  // namespace busline
