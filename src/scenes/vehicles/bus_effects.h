#pragma once

#include "scenes/vehicles/bus_model.h"

namespace busline {

/// Makes the sounds ahead of time. Any thread may call it.
void PrepareBusEffects();
/// The sounds, marks, smoke and sparks of driving, for a bus that has its chassis.
void AddBusEffects(const BusModel& bus);

}  // namespace busline
