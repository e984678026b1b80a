#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The music player with its panel. The on/off button joins `buttons`; the panel opens under the HUD's top right.
void AddMusicPanel(SceneObject& hud, SceneObject& buttons);

}  // namespace busline
