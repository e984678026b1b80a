#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"

namespace busline {

struct OverlayVertex {
    Vec2 position{0};  ///< Pixels from the bottom left of the screen.
    Vec2 uv{0};
    Color32 color;
};

/// A rounded rectangle in pixels, outside which nothing is drawn.
struct OverlayClip {
    Rect rect;
    float cornerRadius = 0;

    bool operator==(const OverlayClip&) const = default;
};

/// The flat triangles that are blended over the 3D picture, in order. The interface fills it anew for each drawing.
struct Overlay {
    struct Batch {
        TexturePtr texture;  ///< White when empty.
        std::optional<OverlayClip> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    /// Something opaque fills the screen, so the 3D picture need not be drawn.
    bool coversScreen = false;
};

/// Raised with an empty overlay whenever a frame is really drawn; never in a headless run.
inline StaticEvent<Overlay&> FillOverlay;

}  // namespace busline
