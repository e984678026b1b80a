#pragma once

#include "engine/core/math.h"
#include "engine/core/statics.h"

namespace busline {

/// The window keeps this up to date. A headless run has whatever it is given.
struct ScreenInfo {
    IVec2 size{1280, 720};  ///< Pixels.
    float dotsPerInch = 96;
};

inline Static<ScreenInfo> screen;

}  // namespace busline
