#include "engine/render/passes/renderer.h"

#include "engine/core/find.h"
#include "engine/render/passes/overlay_pass.h"

namespace busline {
namespace {

/// Of each frame of a loading screen.
constexpr std::chrono::milliseconds kRehearsalTime{25};

}  // namespace

Renderer::Canvas::Canvas(IVec2 size, int samples, bool isResolvedOnScreen, bool isGraded)
    : size(size), samples(samples), isResolvedOnScreen(samples > 1 && isResolvedOnScreen), isGraded(isGraded) {
    if (samples > 1) {
        multisampled.emplace(size, samples, isResolvedOnScreen ? gl::RenderTarget::ScreenFormat() : GL_RGBA8);
    }
}

const gl::RenderTarget& Renderer::Canvas::Plain() {
    if (plain) return *plain;
    // Behind the samples it only takes their resolved colours, and needs no depth of its own.
    const gl::Image& colors = picture.emplace(size, GL_RGBA8);
    plain = multisampled ? gl::RenderTarget::ColorOnly(size, colors) : gl::RenderTarget(size, colors);
    return *plain;
}

Renderer::Renderer() {
    glDisable(GL_DITHER);
    // Any program shows whether the driver takes the shaders: this one every quality draws the interface with.
    gpu.Use({.source = gl::Source::Overlay, .isTextured = true});
}

void Renderer::PrepareForNewScene() {
    gpu.DropIdleTextures();
    rehearsal.emplace();
}

bool Renderer::Draw(IVec2 screenSize, bool showsUnchanged) {
    gpu.stats = {};
    isReadyToSend = false;
    FillOverlay.Raise(overlay);

    const auto world = rehearsal || overlay.coversScreen ? std::nullopt : WorldFingerprint(screenSize, lastViews);
    const bool isStill = world && std::exchange(lastWorld, world) == world;
    bool isNew = true;
    if (isStill) {
        // The last picture may still need the layer, until anything is sent.
        isNew = DrawStill(screenSize, showsUnchanged);
        layer.reset();
    } else {
        still.reset();
        if (DrawWorld(screenSize)) {
            if (!isPending) layer->DrawOver(gpu);
        } else {
            layer.reset();
            DrawOverlay(gpu, overlay, screenSize);
        }
    }
    ReadyToSend();

    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    overlay.coversScreen = false;
    // Meshes and textures that a still world keeps using would seem idle.
    if (std::exchange(hasDrawnWorld, false)) gpu.DropUnused();
    return isNew;
}

void Renderer::ReadyToSend() {
    if (std::exchange(isReadyToSend, true)) return;
    ShowPending();
    if (beforeSending) beforeSending();
}

void Renderer::ShowPending() {
    if (!std::exchange(isPending, false)) return;
    ShowCanvas(canvas->size);
    layer->DrawOver(gpu);
}

bool Renderer::DrawStill(IVec2 size, bool showsUnchanged) {
    ReadyToSend();
    if (!still || still->Size() != size) still.emplace(size, screenKeepsPicture);
    std::vector<Rect> areas{{{0, 0}, Vec2{size}}};
    if (still->hasWorld) {
        areas = still->Changes(overlay);
    } else {
        isDrawingStill = true;
        DrawWorld(size);
        isDrawingStill = false;
        still->hasWorld = true;
    }
    if (!areas.empty()) {
        still->Compose(gpu, overlay, areas);
    } else if (showsUnchanged) {
        still->Show();
    }
    return !areas.empty();
}

bool Renderer::DrawWorld(IVec2 screenSize) {
    hasDrawnWorld = true;
    std::vector<const Camera*> intoTextures;
    const Camera* onScreen = nullptr;
    for (const Camera* camera : FindAll<Camera>()) {
        if (!camera->IsEnabled()) continue;
        if (camera->target) {
            intoTextures.push_back(camera);
        } else if (!onScreen || camera->depth >= onScreen->depth) {
            onScreen = camera;
        }
    }

    // Gathered before anything is sent, while the last frame's pixels are still being filled.
    std::optional<View> view;
    std::optional<DrawList> list;
    if (onScreen && (rehearsal || !overlay.coversScreen)) {
        view.emplace(*onScreen);
        if (!rehearsal) list.emplace(*view);
    }
    // The last frame is finished first. What draws into neither the screen nor the canvas is sent before that frame
    // is shown, which waits until all that was sent is drawn: the interface's layer and the sun's shadows are sent
    // while the last frame's pixels are being filled, and the layer's few pixels are filled by the time it is laid
    // over the world.
    ShowPending();
    const bool isInLayer = view && !rehearsal && !isDrawingStill;
    if (isInLayer) {
        if (!layer || layer->Size() != screenSize) layer.emplace(screenSize);
        layer->Update(gpu, overlay);
    }
    const SunShadows shadows = view ? ReadyCanvas(*view, screenSize) : SunShadows{};
    ReadyToSend();

    for (const Camera* camera : intoTextures) {
        gpu.DrawInto(camera->target);
        worldPass.Draw(View(*camera), {});
    }
    if (view) {
        DrawOnScreen(*view, list ? &*list : nullptr, shadows, screenSize, isInLayer);
    } else {
        BindScreen(screenSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return isInLayer;
}

void Renderer::BindScreen(IVec2 size) const {
    if (isDrawingStill) return still->BeginWorld();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

SunShadows Renderer::ReadyCanvas(const View& view, IVec2 size) {
    const QualitySettings& quality = Quality::Settings();
    const bool smoothsEdges = quality.smoothsEdges && view.camera.allowsPostProcessing;
    if (quality.antiAliasing <= 1 && !smoothsEdges && !view.isGraded) {
        canvas.reset();
    } else if (!canvas || canvas->size != size || canvas->samples != quality.antiAliasing ||
               canvas->isGraded != view.isGraded) {
        canvas.emplace(size, quality.antiAliasing, screenTakesSamples.value_or(true) && !view.isGraded, view.isGraded);
    }

    if (canvas) canvas->isFiltered = !canvas->multisampled && smoothsEdges;
    // A new picture binds itself to the active unit, which must not be the shadows'.
    if (canvas && !canvas->isResolvedOnScreen) canvas->Plain();
    return shadowPass.Draw(gpu, view);
}

void Renderer::DrawOnScreen(const View& view, const DrawList* list, const SunShadows& shadows, IVec2 size,
                            bool isInLayer) {
    if (canvas) {
        (canvas->multisampled ? *canvas->multisampled : canvas->Plain()).Bind();
    } else {
        BindScreen(size);
    }
    if (rehearsal) Rehearse(view, shadows);
    if (rehearsal) return BindScreen(size);
    // The rehearsal may have ended in this frame, which then gathers its list only now.
    worldPass.Draw(view, shadows, list ? *list : DrawList(view));
    if (!canvas) return;
    // Samples that the screen may refuse are resolved at once, so that the next canvas can be made in time.
    if (isInLayer && (!canvas->isResolvedOnScreen || screenTakesSamples.value_or(false))) {
        isPending = true;
        glFlush();  // Its pixels are filled from now on.
    } else {
        ShowCanvas(size);
    }
}

void Renderer::Rehearse(const View& view, const SunShadows& shadows) {
    const auto deadline =
        overlay.coversScreen ? std::chrono::steady_clock::now() + kRehearsalTime : Rehearsal::Deadline::max();
    if (rehearsal->Continue(worldPass, view, shadows, deadline)) rehearsal.reset();
}

void Renderer::ShowCanvas(IVec2 size) {
    if (canvas->isResolvedOnScreen) {
        screenTakesSamples = canvas->multisampled->ResolveOntoScreen();
        // Only the screen can take the samples, so a still world is copied from there.
        if (*screenTakesSamples && isDrawingStill) still->TakeWorldFromScreen();
        if (*screenTakesSamples) return BindScreen(size);
        // The next canvas is made for the plain picture; this frame is lost.
        canvas.reset();
        return BindScreen(size);
    }
    // Samples can only be resolved into the same format, and some drivers will not resolve onto the screen at all.
    if (canvas->multisampled) canvas->multisampled->ResolveInto(canvas->Plain());
    BindScreen(size);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Grading the finished picture costs one read a pixel, where grading each surface as it is drawn would cost as
    // many as there are surfaces over it.
    gpu.Use({.source = gl::Source::SmoothEdges, .isBlended = canvas->isFiltered, .isGraded = canvas->isGraded});
    canvas->Plain();
    canvas->picture->Bind(gl::Unit::Main);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gpu.Count(1);
}

Bitmap Renderer::ReadScreen(IVec2 screenSize) {
    std::vector<Color32> bottomUp(static_cast<size_t>(screenSize.x) * screenSize.y);
    glReadPixels(0, 0, screenSize.x, screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Bitmap picture(screenSize.x, screenSize.y);
    auto pixel = bottomUp.begin();
    for (int y = screenSize.y - 1; y >= 0; --y) {
        for (int x = 0; x < screenSize.x; ++x, ++pixel) picture.At(x, y) = {pixel->r, pixel->g, pixel->b};
    }
    return picture;
}

}  // namespace busline
