#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace busline {

/// Blends the interface over the bound target, which is `size` pixels large: only inside the areas if there are any.
void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size, std::span<const Rect> areas = {});

/// Draws only inside the rectangle, as far as it lies within a target `size` pixels large. The scissor test must be on.
void Scissor(Rect rect, IVec2 size);

/// The look revision of each batch's texture, 0 where it has none: what `AreTexturesEdited` compares with.
std::vector<int> TextureRevisions(const Overlay& overlay);
/// Whether a texture of the overlay has been edited since its batch's revision was taken, where what was drawn with
/// it may look different.
bool AreTexturesEdited(std::span<const int> revisions, const Overlay& overlay);

/// Quads of a colour over the areas of a picture `size` pixels large, each showing the same place of a texture as
/// large.
Overlay QuadsOver(std::span<const Rect> areas, IVec2 size, Color color = kWhite);
/// Draws quads that `QuadsOver` made for so many areas on the bound target, `size` pixels large: with the texture bound
/// to the main unit if `isTextured`, and over what is there if `isBlended`, in its place if not.
void DrawQuads(gl::Gpu& gpu, const gl::Geometry& quads, size_t areaCount, IVec2 size, bool isTextured, bool isBlended);

}  // namespace busline
