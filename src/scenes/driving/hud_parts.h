#pragma once

#include "game/bus/controls/control_mode_selector.h"
#include "scenes/driving/hud.h"
#include "scenes/widgets/widgets.h"

/// The builders of the HUD's regions, and what they share.
namespace busline::hud {

/// A key's name on a small cap.
ui::Widget<HorizontalLayout> KeyCap(SceneObject& parent, const std::string& name, float height);
/// Lets the keys work the control, and shows `name` on its corner.
void BindKeys(SceneObject& control, std::vector<Key> keys, const std::string& name);
/// A drawing of resources/svg/hud.
SpritePtr Drawing(const std::string& name, float width);
/// The same, showing only the part that has any colour.
SpritePtr TrimmedDrawing(const std::string& name, float width);

/// The steering of every control mode, the pedals and the gears.
void AddDrivingControls(DrivingHud& hud, const DrivingCameras& cameras);
/// Lights, wipers, horn and engine.
void AddSwitches(DrivingHud& hud);
void AddGauges(SceneObject& parent);
void AddRefuelPanel(SceneObject& parent);
/// The choice of how to steer, and the list of keys.
void AddControlsHelp(SceneObject& parent, ControlModeSelector& selector);
void AddPause(DrivingHud& hud);

}  // namespace busline::hud
