#pragma once

#include "engine/core/saved_settings.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// 1 from the start of a new player's first drive until the menu has opened.
inline const SavedKey<int> kShowPanelInMenu{"ShowPanelInMenu", 0};

/// The camera intro of a new player's first drive. The boot keeps its loading panel up until the overhead shot is live.
class FirstTimeCameraIntro : public Component {
public:
    Ref<VirtualCamera> vcamTop;
};

}  // namespace busline
