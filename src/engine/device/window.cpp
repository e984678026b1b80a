#include "engine/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/heap.h"
#include "engine/core/scenes.h"
#include "engine/device/browser.h"
#include "engine/device/device.h"
#include "engine/device/frame_pacing.h"
#include "engine/device/screen.h"
#include "engine/device/sdl_input.h"
#include "engine/render/passes/renderer.h"

namespace busline {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr IVec2 kSmallestWindow{480, 270};
/// Frames at the start of the game and of each scene, which are shown as soon as they are drawn.
constexpr int kFramesShownAtOnce = 10;
/// However slowly the game draws, a touch or a key brings the next frame forward, but never beyond this rate.
constexpr int kFastestWakingRate = 60;

[[noreturn]] void Fail(std::string_view what) { throw StartupError(fmt::format("{} ({}).", what, SDL_GetError())); }

/// A software rasteriser starts a thread for every core, which then crowd out the game's own: the main thread waits for
/// a core, and waking them all for each batch of triangles costs more than the last few of them fill. A fifth of the
/// cores is left to the game. A number that the player set is kept, and other drivers never read it.
void LeaveCoresToTheGame() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores < 2) return;
    const unsigned threads = cores - std::max(1u, cores / 5);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

/// The driver takes the game's calls on a thread of its own, where it sets the triangles up while the game goes on
/// with the next frame. Drivers that lack such a thread never read it, and a choice that the player made is kept, as
/// is a wish to hear about options: the driver otherwise says on the terminal that one came from outside.
void GiveTheDriverAThread() {
    if (std::getenv("mesa_glthread")) return;
    setenv("mesa_glthread", "true", 0);
    setenv("MESA_DEBUG", "silent", 0);
}

/// The connection to the display, or to none.
class Video {
public:
    explicit Video(bool isOffscreen) {
        // Before any driver is loaded, which reads it once.
        LeaveCoresToTheGame();
        GiveTheDriverAThread();
        SDL_ResetHints();
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (isOffscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Wayland, tried in vain outside a desktop session, complains on the terminal.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
        // With no display SDL falls back on drawing nowhere, which nobody could play.
        if (IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw StartupError("There is no display to open a window on.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }

    static bool IsOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    if (!window) Fail("The window could not be opened with OpenGL ES 3.0");
    if (!options.isOffscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    return context;
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

/// Sleeps until the frame is due, or until the player does something once the soonest time has come.
void WaitForFrame(SteadyClock::time_point soonest, SteadyClock::time_point due) {
    std::this_thread::sleep_until(std::min(soonest, due));
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
}

void MeasureScreen(SDL_Window* window) {
    IVec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    screen->size = glm::max(size, 1);
}

}  // namespace

struct Window::Native {
    explicit Native(const Options& options)
        : video(options.isOffscreen),
          window(OpenWindow(options), &SDL_DestroyWindow),
          context(CreateContext(window.get()), &SDL_GL_DeleteContext) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Renderer renderer;
    FramePacing pacing;
    std::optional<bool> verticalSync;
};

Window::Window(const Options& options) : native(std::make_unique<Native>(options)) {
    MeasureScreen(native->window.get());
    // With no display the picture is drawn where it stays. On X11 a software rasteriser copies its back buffer to the
    // window and keeps it, where a graphics card may hand out any buffer after a swap.
    native->renderer.screenKeepsPicture =
        Video::IsOffscreen() ||
        (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && native->renderer.IsSoftware());
    native->renderer.beforeSending = [this] { ShowDrawnFrame(); };
    During(Phase::Deliveries, &Window::PollEvents);
    During(Phase::Draw, &Window::Present);
    Scenes::Loaded.Add(this, [this] { hasNewScene = true; });
    if (Video::IsOffscreen()) return;

    float dotsPerInch = 0;
    if (SDL_GetDisplayDPI(0, &dotsPerInch, nullptr, nullptr) == 0 && dotsPerInch > 0) screen->dotsPerInch = dotsPerInch;
    OpenAccelerometer();
    // Not SDL's opener: it leaves its helper process for the system to reap, and reports success without a browser.
    Device::Get().browser = OpenInBrowser;
}

Window::~Window() = default;

void Window::RunUntilQuit() {
    Engine& engine = Engine::Current();
    auto lastFrame = SteadyClock::now();
    auto due = lastFrame;
    while (!engine.WantsToQuit()) {
        if (isPutAway) {
            SDL_WaitEvent(nullptr);
            PollEvents();
            lastFrame = SteadyClock::now();
            continue;
        }
        const auto now = SteadyClock::now();
        engine.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (const int rate = Device::Get().targetFrameRate; rate > 0) {
            const auto second = SteadyClock::duration(std::chrono::seconds(1));
            const auto interval = second / rate;
            due = std::max(due + interval, SteadyClock::now());
            // Only a frame that is late runs the next one's game code before it is shown.
            const bool isOnTime = due > SteadyClock::now();
            if (isOnTime) ShowDrawnFrame();
            const auto spare = isOnTime ? due - SteadyClock::now() : SteadyClock::duration{0};
            native->pacing.Take(std::chrono::duration<float>(spare) / interval);
            native->renderer.SetUnhurried(native->pacing.IsRelaxed());
            WaitForFrame(lastFrame + second / kFastestWakingRate, due);
            due = std::min(due, SteadyClock::now());
        } else {
            native->renderer.SetUnhurried(false);
        }
    }
}

Bitmap Window::Capture() {
    ShowDrawnFrame();
    native->renderer.Draw(screen->size, true);
    native->renderer.ShowPending();
    return Renderer::ReadScreen(screen->size);
}

const FrameStats& Window::Stats() const { return native->renderer.Stats(); }

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        ReportInput(event, native->window.get());
        if (event.type == SDL_QUIT) Engine::Current().Quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(native->window.get()); break;
            case SDL_WINDOWEVENT_EXPOSED: native->renderer.Forget(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::Push(input::FocusLost{}); break;
            case SDL_WINDOWEVENT_MINIMIZED: SetPutAway(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetPutAway(false); break;
            default: break;
        }
    }
}

void Window::SetPutAway(bool putAway) {
    if (std::exchange(isPutAway, putAway) != putAway) Engine::Current().Paused.Raise(putAway);
}

void Window::Present() {
    if (!isDrawing) return ShowDrawnFrame();
    const bool isSceneNew = std::exchange(hasNewScene, false);
    if (isSceneNew) {
        framesOfScene = 0;
        ShowDrawnFrame();
        native->renderer.PrepareForNewScene();
        Heap::HandBackFreed();  // Making a scene leaves tens of megabytes of scraps with the allocator.
    }
    // The last frame is shown from within, once this one has been gathered. A picture that has not changed is not
    // shown again: the screen still has it.
    if (!native->renderer.Draw(screen->size)) return;
    ++framesShown;
    // A software rasteriser fills the last of the frame's pixels on its own threads while the next frame runs its
    // game code and gathers what it shows; the frame is shown just before the next one sends anything to be drawn,
    // or before the loop waits. The first pictures of the game or of a scene are shown at once, since the frames
    // that follow them may be long.
    glFlush();
    hasDrawnFrame = true;
    if (++framesOfScene <= kFramesShownAtOnce) ShowDrawnFrame();
}

void Window::ShowDrawnFrame() {
    if (!std::exchange(hasDrawnFrame, false)) return;
    native->renderer.ShowPending();
    if (Video::IsOffscreen()) {
        Renderer::Finish();  // Nothing else would make the frame pay for its pixels.
        return;
    }
    FollowDevice();
    SDL_GL_SwapWindow(native->window.get());
}

void Window::FollowDevice() {
    const Device& device = Device::Get();
    if (native->verticalSync != device.verticalSync) {
        native->verticalSync = device.verticalSync;
        SDL_GL_SetSwapInterval(device.verticalSync ? 1 : 0);
    }
    device.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace busline
