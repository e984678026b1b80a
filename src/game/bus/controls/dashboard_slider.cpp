/*
 * Watches the lever each frame and passes a new position on as a gear and as the reverse state of
 * two cameras.
 */
#include "game/bus/controls/dashboard_slider.h"

#include "kits/vehicle/input_manager.h"

namespace busline {

int Ostrel_UI_DashboardSlider::Position() {
    if (!slider) slider = Owner().Get<Slider>();
    return slider ? static_cast<int>(slider->Value()) : 0;
}

void Ostrel_UI_DashboardSlider::OnFrame() {
    const int sliderValue = Position();
    // Position cuts off fractions, so a lever going from 1.2 to 1.9 changes nothing.
    if (std::exchange(sliderValueOld, sliderValue) != sliderValue) OnValueChanged();
}

void Ostrel_UI_DashboardSlider::OnValueChanged() {
    const auto gear = static_cast<GearSelector>(Position());
    if (gear < GearSelector::D || gear > GearSelector::P) return;
    VehicleInputManager::SelectGear(gear);
    if (reverse) reverse->isReverse = gear == GearSelector::R;
    if (revgear) revgear->SetReverse(gear == GearSelector::R);
}

}  // namespace busline
