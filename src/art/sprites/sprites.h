#pragma once

#include <string>

#include "engine/ui/image.h"

namespace busline::art {

/// resources/svg/NAME.svg, drawn once to be sharp at about `width` canvas units and then shared.
/// A missing or broken file logs an error and gives no sprite.
SpritePtr SvgSprite(const std::string& name, float width = 128);

}  // namespace busline::art
