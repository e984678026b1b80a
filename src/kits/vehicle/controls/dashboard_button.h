#pragma once

#include "kits/vehicle/controls/on_screen_control.h"
#include "kits/vehicle/gearbox.h"

namespace busline {

/// Makes the `Button` on its object work one switch of the player's vehicle.
class DashboardButton : public OnScreenControl {
public:
    enum class Type { Start, Headlights, GearUp = 13, GearDown, GearD = 23, GearN, GearR, GearP };

    Type type = Type::Start;
    Ref<SceneObject> shownWhenOn;

    const char* TypeName() const;
    bool IsGearButton() const { return type >= Type::GearUp; }
    bool IsOn() const;

private:
    void OnCreate() override;
    void OnLateFrame() override { SetActive(shownWhenOn, IsOn()); }
    void Work() const;
    GearSelector Selector() const;
};

}  // namespace busline
