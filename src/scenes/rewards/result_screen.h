#pragma once

#include "game/missions/summary/result_panel.h"
#include "scenes/widgets/labels.h"

namespace busline {

/// The parts of a result screen that its `ResultPanel` has no field for.
struct ResultScreen {
    Ref<Button> watchAd;             ///< For the drive's `DoubleCoinsOffer`.
    std::vector<Ref<Image>> plates;  ///< One behind each line.
};

/// Makes a canvas of the panel's object, builds the screen on it and sets all the panel's references.
/// Its buttons are named "ResultContinue" (Enter), "ResultClose" (Escape) and "WatchAd".
ResultScreen BuildResultScreen(ResultPanel& panel, const ui::Text& title = "RESULT_TITLE");

}  // namespace busline
