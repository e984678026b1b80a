#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline::art {

struct ThumbnailView {
    float yaw = 140;   ///< The way the camera looks: 0 shows a model's back, 90 its left side, 180 its front.
    float pitch = 12;  ///< Positive looks down.
    Bounds focus{};    ///< What fills the picture; the whole model when empty.
};

/// A lit picture of a model on a clear background, drawn without a graphics card. Any thread may draw one.
Bitmap Thumbnail(const Model& model, IVec2 size, const ThumbnailView& view = {});

}  // namespace busline::art
