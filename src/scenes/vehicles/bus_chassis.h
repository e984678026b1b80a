#pragma once

#include "scenes/vehicles/bus_model.h"

namespace busline {

/// Gives a bus its weight, its wheels and its drive line, tuned for its kind.
void AddBusChassis(const BusModel& bus, art::BusKind kind);

}  // namespace busline
