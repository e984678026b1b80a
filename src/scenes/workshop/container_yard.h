#pragma once

namespace busline::workshop {

/// Teaches the content system to build the workshop's bundle, as templates and as scenes.
void RegisterYardLoaders();

}  // namespace busline::workshop
