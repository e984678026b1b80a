/*
 * Maps a button's type to one command for the player's vehicle, and back to whether the matching
 * switch is on. Commands go through the input manager, while the state is read from the active
 * vehicle itself, so the button also shows changes made by other means.
 */
#include "kits/vehicle/controls/dashboard_button.h"

#include "kits/vehicle/input_manager.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {

const char* DashboardButton::TypeName() const {
    switch (type) {
        case Type::Start: return "Start";
        case Type::Headlights: return "Headlights";
        case Type::GearUp: return "GearUp";
        case Type::GearDown: return "GearDown";
        case Type::GearD: return "GearD";
        case Type::GearN: return "GearN";
        case Type::GearR: return "GearR";
        case Type::GearP: return "GearP";
    }
    return "";
}

void DashboardButton::OnCreate() { Owner().GetOrAdd<Button>().Clicked.Add(this, &DashboardButton::Work); }

GearSelector DashboardButton::Selector() const {
    // GearR is 25 and GearD 23, which gives selector value 2. This needs both enums to list D, N,
    // R and P in the same order, and makes sense for those four types only.
    return static_cast<GearSelector>(static_cast<int>(type) - static_cast<int>(Type::GearD));
}

void DashboardButton::Work() const {
    switch (type) {
        case Type::Start: return VehicleInputManager::ToggleEngine();
        case Type::Headlights: return VehicleInputManager::ToggleLowBeam();
        case Type::GearUp: return VehicleInputManager::ShiftGear(1);
        case Type::GearDown: return VehicleInputManager::ShiftGear(-1);
        // The remaining types are the four selector positions.
        default: return VehicleInputManager::SelectGear(Selector());
    }
}

bool DashboardButton::IsOn() const {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    if (!car) return false;
    switch (type) {
        case Type::Start: return car->GetEngine() && car->GetEngine()->isRunning;
        case Type::Headlights: return car->Lights() && car->Lights()->lowBeam;
        case Type::GearUp:
        // Shifting up or down is a momentary act with no state to show.
        case Type::GearDown: return false;
        default: return car->GetGearbox() && car->GetGearbox()->Selector() == Selector();
    }
}

}  // namespace busline
