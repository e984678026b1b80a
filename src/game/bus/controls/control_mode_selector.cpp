/*
 * Ties three toggles, a saved number and the vehicle settings to one steering mode. A toggle that
 * goes on, an index from a caller and the saved value on creation all end in Apply, which stores
 * the mode, shows it and sets the mobile controller. It raises OnChanged last, so listeners
 * already find the new mode and settings in place.
 */
#include "game/bus/controls/control_mode_selector.h"

#include "kits/vehicle/settings.h"

namespace busline {
namespace {

using enum ControlModeSelector::Mode;

constexpr std::array kModes{SteeringWheel, Buttons, Tilt};

}  // namespace

void ControlModeSelector::OnCreate() {
    if (!group) group = Owner().Get<ToggleGroup>();
    if (group) group->allowsNone = false;
    for (const Mode mode : kModes) {
        Toggle* toggle = ToggleOf(mode);
        if (!toggle) continue;
        toggle->group = group;
        toggle->Changed.Add(this, [this, mode](bool isOn) {
            // A toggle going off is ignored, as the one that goes on brings the new mode.
            if (isOn) Apply(mode, true);
        });
    }
    Apply(static_cast<Mode>(SavedKey<int>(playerPrefsKey).Get()), false);
}

void ControlModeSelector::Apply(Mode mode, bool save) {
    *currentMode = mode;
    if (save) SavedKey<int>(playerPrefsKey).SetAndSave(static_cast<int>(mode));
    SetUI(mode);

    Ostrel_Settings& settings = Ostrel_Settings::Instance();
    settings.mobileControllerEnabled = true;
    switch (mode) {
        case SteeringWheel: settings.mobileController = MobileController::SteeringWheel; break;
        case Buttons: settings.mobileController = MobileController::TouchScreen; break;
        case Tilt: settings.mobileController = MobileController::Gyro; break;
    }
    OnChanged.Raise(mode);
}

// An index past the end picks the last mode, so 7 gives Tilt.
void ControlModeSelector::SetFromIndex(int index) { Apply(kModes[Clamp(index, 0, kModes.size() - 1)], true); }

void ControlModeSelector::SetUI(Mode mode) {
    for (const Mode each : kModes) {
        // Notify::No keeps the toggles from calling Apply again from within Apply.
        if (Toggle* toggle = ToggleOf(each)) toggle->SetOn(each == mode, Notify::No);
    }
}

Toggle* ControlModeSelector::ToggleOf(Mode mode) const {
    return mode == SteeringWheel ? steeringWheelToggle : mode == Buttons ? buttonsToggle : tiltToggle;
}

}  // namespace busline
