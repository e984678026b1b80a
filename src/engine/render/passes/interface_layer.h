#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace busline {

/// The interface over a world that moves, kept in a picture of its own. A frame draws into it only what changed, and
/// lays it over the world in one blend where each pixel would otherwise blend every shape of the interface again. The
/// picture keeps its colours multiplied by their alpha, as the shapes blend, so laid over the world it shows what
/// they would.
class InterfaceLayer {
public:
    explicit InterfaceLayer(IVec2 size);

    IVec2 Size() const { return target.Size(); }
    /// Draws what differs from the interface that it holds, and holds the new one; the overlay is left with the old, to
    /// be filled again. Leaves its own target bound.
    void Update(gl::Gpu& gpu, Overlay& overlay);
    /// Lays the interface over the bound target, which is as large.
    void DrawOver(gl::Gpu& gpu);

    /// The rectangles that the interface draws anything in, which are all that is laid over the world.
    const std::vector<Rect>& Covered() const { return covered; }

private:
    /// Empties the areas, which are not the whole picture.
    void Blank(gl::Gpu& gpu, std::span<const Rect> areas) const;

    gl::Image picture;
    gl::RenderTarget target;
    Overlay held;
    std::vector<int> heldRevisions;  ///< Of the textures of `held`, batch by batch.
    bool isBlank = true;
    std::vector<Rect> covered;
    std::optional<gl::Geometry> covers;
};

}  // namespace busline
