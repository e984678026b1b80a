#pragma once

#include <optional>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace busline {

/// Sums up everything that the world's picture is drawn from: the cameras, lights, air and quality, and every renderer
/// where it stands and as it looks. Two equal sums draw the same picture. What cannot be summed cheaply, such as
/// particles, debug lines and cameras that draw into textures, leaves none; so does a view that has changed since the
/// last sum, which `views` holds.
std::optional<uint64_t> WorldFingerprint(IVec2 screenSize, uint64_t& views);

/// Where two drawings of the interface differ, as rectangles of whole pixels that do not overlap: none when they are
/// the same, the whole screen when they differ in shape, and one around them all when there would be more than
/// `mostAreas`.
std::vector<Rect> ChangedAreas(const Overlay& before, const Overlay& after, IVec2 screenSize, size_t mostAreas);

/// A world that stands still, kept apart from the interface over it, so that a frame redraws only what changed. A menu
/// that nobody touches then costs next to nothing, and one whose buttons glow costs the glow.
class StillPicture {
public:
    /// Unless the screen keeps its picture from one frame to the next, the whole picture is kept too, and copied to
    /// the screen whole.
    StillPicture(IVec2 size, bool screenKeepsPicture);

    IVec2 Size() const { return worldTarget.Size(); }
    /// Where the interface differs from the one shown, also by an edited texture.
    std::vector<Rect> Changes(const Overlay& overlay) const;
    /// Binds the target of the world alone, whose picture is then complete.
    void BeginWorld() const;
    /// Takes the world from the screen, where it had to be drawn.
    void TakeWorldFromScreen() const { worldTarget.CopyFromScreen(); }
    /// Puts the world back and the interface over it inside the areas, and leaves the screen bound. Keeps the interface
    /// as `shown`, and leaves the one shown before in its place, to be filled again.
    void Compose(gl::Gpu& gpu, Overlay& overlay, const std::vector<Rect>& areas);
    /// Puts the last composition on the screen again, if the screen may have lost it.
    void Show() const;

    /// What the interface was when it was last composed.
    Overlay shown;
    bool hasWorld = false;

private:
    std::vector<int> shownRevisions;  ///< Of the textures of `shown`, batch by batch.
    void PutWorldBack(gl::Gpu& gpu, const std::vector<Rect>& areas);

    struct Copy {
        explicit Copy(IVec2 size);

        gl::Image image;
        gl::RenderTarget target;
    };

    gl::Image world;
    gl::RenderTarget worldTarget;
    std::optional<Copy> copy;
    /// What the world was last put back through, and where.
    std::optional<gl::Geometry> patches;
    std::vector<Rect> patchAreas;
};

}  // namespace busline
