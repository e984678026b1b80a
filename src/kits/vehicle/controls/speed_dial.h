#pragma once

#include "engine/ui/label.h"
#include "kits/vehicle/controls/on_screen_control.h"

namespace busline {

/// Shows the speed and the gear of the player's vehicle.
class SpeedDial : public OnScreenControl {
public:
    Ref<SceneObject> needle;  ///< Points up when unturned.
    Ref<Label> speedText;
    Ref<Label> gearText;
    float fullScale = 120;  ///< km/h.
    float sweep = 240;      ///< Degrees, half on either side of the top.
    float sharpness = 12;

private:
    void OnLateFrame() override;

    float shownSpeed = 0;
};

}  // namespace busline
