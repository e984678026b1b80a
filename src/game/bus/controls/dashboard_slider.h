#pragma once

#include "engine/ui/slider.h"
#include "game/bus/cameras/camera_reverse_bias_controller.h"
#include "game/bus/cameras/smart_bus_camera_controller.h"
#include "kits/vehicle/controls/on_screen_control.h"

namespace busline {

/// A gear lever whose positions 0 to 3 are D, N, R and P. A camera that is missing is skipped.
class Ostrel_UI_DashboardSlider : public OnScreenControl {
public:
    Ref<SmartBusCameraController> reverse;
    Ref<Slider> slider;  ///< The one on its own object when empty.
    Ref<CameraReverseBiasController> revgear;

    /// Applies the position that the lever is in.
    void OnValueChanged();

private:
    void OnCreate() override { sliderValueOld = Position(); }
    void OnFrame() override;
    int Position();

    int sliderValueOld = 0;
};

}  // namespace busline
