#pragma once

#include <SDL.h>

#include "engine/input/input.h"

namespace busline {

/// Hands an event of the keyboard, the mouse, the touch screen or the accelerometer to `Input`; ignores any other.
void ReportInput(const SDL_Event& event, SDL_Window* window);

}  // namespace busline
