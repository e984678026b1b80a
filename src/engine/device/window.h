#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

namespace busline {

/// Shows the game and reports what the player does.
///
///     Engine::Install<Window>(Window::Options{.size = size}).RunUntilQuit();
class Window : public System {
public:
    struct Options {
        std::string title = "Busline";
        IVec2 size{1280, 720};
        bool isFullscreen = false;
        bool isOffscreen = false;  ///< Draws with no display, for tests and benchmarks.
    };

    /// Throws `StartupError` when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window() override;

    /// While this is cleared, frames run without being drawn.
    bool isDrawing = true;

    /// The main loop: runs frames in real time, at the device's target rate, until the game is asked to quit.
    void RunUntilQuit();

    /// Draws the game as it stands now, without running a frame.
    Bitmap Capture();
    /// Of the last drawing.
    const FrameStats& Stats() const;
    /// Pictures put on the screen by frames, which skip those that would look as the last one did.
    int64_t FramesShown() const { return framesShown; }

private:
    struct Native;

    void PollEvents();
    void Present();
    void ShowDrawnFrame();
    void FollowDevice();
    void SetPutAway(bool putAway);

    std::unique_ptr<Native> native;
    bool isPutAway = false;
    bool hasNewScene = false;
    bool hasDrawnFrame = false;
    int framesOfScene = 0;
    int64_t framesShown = 0;
};

}  // namespace busline
