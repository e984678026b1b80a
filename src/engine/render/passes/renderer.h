#pragma once

#include <functional>

#include "engine/render/passes/interface_layer.h"
#include "engine/render/passes/rehearsal.h"
#include "engine/render/passes/still_picture.h"

namespace busline {

/// Draws the game with the current OpenGL context, which must outlive it. The window owns the only one.
class Renderer {
public:
    /// Throws `StartupError` when the shaders are missing or refused.
    Renderer();

    /// Every camera that draws into a texture, the deepest of the others, and the interface over it. While the world
    /// stands still only what changed is drawn, and nothing at all if nothing did, unless `showsUnchanged`. Tells
    /// whether the screen holds a new picture.
    bool Draw(IVec2 screenSize, bool showsUnchanged = false);
    /// Forgets the picture on the screen, which the window may have lost.
    void Forget() { still.reset(); }
    const FrameStats& Stats() const { return gpu.stats; }
    bool IsSoftware() const { return gpu.IsSoftware(); }
    /// Frames that have time to spare before they are due need not have their pixels filled as soon as they can be.
    void SetUnhurried(bool isUnhurried) { gpu.isUnhurried = isUnhurried; }

    /// The screen still holds the last frame's picture when the next begins, so that only changes need drawing.
    bool screenKeepsPicture = false;
    /// Called once in each `Draw`, when what the frame shows has been gathered and before anything that draws on the
    /// screen or the canvas is sent to the card: the last frame can be shown there, its pixels filled while this one
    /// was being gathered.
    std::function<void()> beforeSending;
    /// Has the loaded scenes rehearsed: a little at a time while the interface hides the world, and whatever is left
    /// before the world is next seen.
    void PrepareForNewScene();
    /// Puts the last picture on the screen whole, where `Draw` left its world on the canvas and its interface in the
    /// layer. Taking the world from the canvas waits until every pixel of it is filled: left until the next frame has
    /// gathered what it shows, or until the picture is to be shown or read, that wait overlaps the next frame's work.
    void ShowPending();
    /// Waits until the drawing is done.
    static void Finish() { glFinish(); }
    static Bitmap ReadScreen(IVec2 screenSize);

private:
    /// Where the world is drawn when its edges are smoothed or its colours graded on the way to the screen. Samples
    /// go straight onto the screen where the driver allows and the colours need no grading; the plain picture is only
    /// made for the last pass, or where the driver does not.
    struct Canvas {
        Canvas(IVec2 size, int samples, bool isResolvedOnScreen, bool isGraded);

        /// Made on first use.
        const gl::RenderTarget& Plain();

        IVec2 size;
        int samples;
        bool isResolvedOnScreen;
        bool isGraded;
        bool isFiltered = false;  ///< Where there are no samples, a filter smooths the edges.
        std::optional<gl::Image> picture;
        std::optional<gl::RenderTarget> plain;
        std::optional<gl::RenderTarget> multisampled;
    };

    bool DrawStill(IVec2 size, bool showsUnchanged);
    /// Tells whether the interface is then in the layer.
    bool DrawWorld(IVec2 size);
    /// Makes the canvas that the quality asks for, and draws the sun's shadows for the view.
    SunShadows ReadyCanvas(const View& view, IVec2 size);
    /// With `isInLayer`, a world drawn on the canvas is left there for `ShowPending`.
    void DrawOnScreen(const View& view, const DrawList* list, const SunShadows& shadows, IVec2 size, bool isInLayer);
    void ReadyToSend();
    /// The screen, or the still picture's world while that is drawn.
    void BindScreen(IVec2 size) const;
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
    std::optional<StillPicture> still;
    /// Holds the interface while the world moves under it; a still world keeps it with the world instead.
    std::optional<InterfaceLayer> layer;
    std::optional<uint64_t> lastWorld;
    uint64_t lastViews = 0;
    bool isDrawingStill = false;
    bool hasDrawnWorld = false;
    bool isReadyToSend = false;
    /// The canvas and the layer hold a picture that is still to go on the screen.
    bool isPending = false;
};

}  // namespace busline
