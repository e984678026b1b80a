#pragma once

#include "scenes/menu/menu.h"

namespace busline {

/// Makes the buses' art ahead of `AddGarage`. Any thread may call it.
void PrepareGarage();

/// Stands the selected bus in the depot, and adds the garage's screens as the menu's garage panel.
void AddGarage(const Menu& menu);

}  // namespace busline
