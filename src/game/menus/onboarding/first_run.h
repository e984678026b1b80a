#pragma once

#include "engine/core/saved_settings.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {

/// 1 from the start of a new player's first drive until the menu has opened.
inline const SavedKey<int> kShowPanelInMenu{"ShowPanelInMenu", 0};
/// 1 on the way from the first drive's trigger to the menu.
inline const SavedKey<int> kFromIntro{"FromIntro", 0};
inline const SavedKey<int> kTermsAccepted{"isclicked", 0};

/// On the object that carries the camera intro and the engine-start guide.
inline constexpr const char* kEngineStartGuideTag = "EngineStartGuide";

/// Until the menu has opened once.
inline bool IsNewPlayer() { return kFirstRunDone.Get() == 0; }

}  // namespace busline
