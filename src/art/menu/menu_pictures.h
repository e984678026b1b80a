#pragma once

#include <vector>

#include "engine/ui/image.h"

/// Each is drawn once and then kept. Any thread may ask.
namespace busline::art {

enum class CardScene { Career, Offroad, FreeDrive, Sirigama, Rozuzoru, GreaterRozuzoru, Sunny, Rainy, Night, Count };

/// A painted scene, about three by two, with one of the game's buses on its road.
SpritePtr CardPicture(CardScene scene);

/// The eight drivers' portraits, square.
std::vector<SpritePtr> AvatarPictures();
/// Gold, silver and bronze.
std::vector<SpritePtr> MedalPictures();

/// Draws all of them ahead of their use.
void PrepareMenuPictures();

}  // namespace busline::art
