#pragma once

#include "engine/core/scene.h"

namespace busline {

/// The update banner, on a canvas of its own over the scene's others. It shows itself when the server calls for it.
void AddUpdateBanner(Scene& scene);

}  // namespace busline
