#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Opens and closes the full map. The game stands still while it is open.
class MapToggle : public Component {
public:
    Ref<SceneObject> fullMapPanel;

    void ToggleMap();

private:
    bool isMapOpen = false;
};

}  // namespace busline
