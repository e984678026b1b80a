#pragma once

#include "scenes/vehicles/bus_model.h"

namespace busline {

struct BusTuning {
    float mass;      ///< kg.
    float torque;    ///< N·m.
    float topSpeed;  ///< km/h.
    float maxSteerAngle;
    float tank;  ///< Litres.
};

const BusTuning& TuningOf(art::BusKind kind);

/// Gives a bus its weight, its wheels and its drive line, tuned for its kind.
void AddBusChassis(const BusModel& bus, art::BusKind kind);

}  // namespace busline
