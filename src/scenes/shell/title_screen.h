#pragma once

#include "scenes/widgets/widgets.h"

// The look that the entry scene and every loading screen share, so that one runs into the next without a jump.
namespace busline {

/// Draws the picture ahead of the first title screen. Any thread may.
void PrepareTitleScreen();

/// The island road under the game's name. It covers its parent and stops touches.
SceneObject& AddTitleScreen(SceneObject& parent, std::string name = "TitleScreen");

/// A panel at the foot of a title screen: a line of text, with a figure beside it, over a bar.
struct LoadingStrip {
    Label& status;
    Label& percentage;
    Image& fill;
    Slider& bar;  ///< Drives `fill`. Disable it to set that directly.
};

LoadingStrip AddLoadingStrip(SceneObject& titleScreen);

/// Lends the live store a notice under the game's name, for the profile that it loads while these screens show.
void AddProfileNotice(SceneObject& titleScreen);

}  // namespace busline
