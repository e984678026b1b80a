#pragma once

#include "engine/core/core.h"
#include "engine/ui/toggle.h"

namespace busline {

inline const SavedKey<int> kControlMode{"control_mode", 0};

/// Lets the player choose how to steer, and applies the saved choice when it is created.
class ControlModeSelector : public Component {
public:
    enum class Mode { SteeringWheel = 0, Buttons = 1, Tilt = 2 };

    Ref<Toggle> steeringWheelToggle;
    Ref<Toggle> buttonsToggle;
    Ref<Toggle> tiltToggle;
    Ref<ToggleGroup> group;  ///< The one on its own object when empty.
    std::string playerPrefsKey = kControlMode.Name();

    /// After every `Apply`.
    static inline StaticEvent<Mode> OnChanged;

    static Mode CurrentMode() { return *currentMode; }
    static int GetSelectedIndex() { return static_cast<int>(CurrentMode()); }

    void Apply(Mode mode, bool save);
    void SetFromIndex(int index);
    /// Shows the mode on the toggles without applying it.
    void SetUI(Mode mode);

private:
    void OnCreate() override;
    Toggle* ToggleOf(Mode mode) const;

    static inline Static<Mode> currentMode;
};

}  // namespace busline
