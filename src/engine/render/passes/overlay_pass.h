#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/overlay.h"

namespace busline {

/// Blends the interface over the bound target, which is `size` pixels large.
void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size);

}  // namespace busline
