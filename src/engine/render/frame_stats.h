#pragma once

namespace busline {

/// What one drawing of the game took, over all its cameras, shadows and the interface.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    /// Held on the graphics card afterwards.
    int meshes = 0;
    int textures = 0;
};

}  // namespace busline
