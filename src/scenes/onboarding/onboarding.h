#pragma once

#include "scenes/driving/driving.h"
#include "scenes/maps/town.h"

// A new player's way from the first sight of the bus to the menu. Nothing of the drive is built for anyone else.

namespace busline {

struct Menu;

/// In the world scene: the camera intro, the language and terms panels, the engine hint and the tutorial.
void AddFirstDrive(Scene& scene, const Driving& driving);
/// In a town: room to practise, and the trigger on the first route that leads to the menu.
SceneBuilder PrepareFirstRoute(const TownPtr& town);
/// In the menu: the welcome after the first drive.
void AddMenuIntro(Menu& menu);

}  // namespace busline
