#pragma once

#include <span>

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace busline {

/// Blends the interface over the bound target, which is `size` pixels large: only inside the areas if there are any.
void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size, std::span<const Rect> areas = {});

/// White quads over the areas of a picture `size` pixels large, each showing the same place of a texture as large.
Overlay QuadsOver(std::span<const Rect> areas, IVec2 size);

}  // namespace busline
