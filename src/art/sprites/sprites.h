#pragma once

#include <string>

#include "engine/ui/image.h"

namespace busline::art {

/// resources/svg/NAME.svg, drawn once to be sharp at about `width` canvas units and then shared.
/// A missing or broken file logs an error and gives no sprite.
SpritePtr SvgSprite(const std::string& name, float width = 128);
/// The same for a picture that the next frame shows, such as the title screen's: a large one is painted only once
/// for it, not once to be measured and again to be shown.
SpritePtr SvgSpriteShownSoon(const std::string& name, float width);
/// The same, showing only the part of the drawing that has any colour: its `uv` is that part of the whole. For a
/// needle that turns over a dial, whose clear corners would otherwise be drawn each time that it moves.
SpritePtr SvgSpriteTrimmed(const std::string& name, float width);

}  // namespace busline::art
