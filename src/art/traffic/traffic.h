#pragma once

#include <array>
#include <vector>

#include "art/tools/wheel_art.h"

namespace busline::art {

enum class TrafficKind { Hatchback, Saloon, Van, Lorry, ThreeWheeler };

inline constexpr std::array kTrafficKinds{TrafficKind::Hatchback, TrafficKind::Saloon, TrafficKind::Van,
                                          TrafficKind::Lorry, TrafficKind::ThreeWheeler};
inline constexpr int kTrafficColorCount = 10;

/// A vehicle with its origin on the ground under its middle and z forward.
struct TrafficArt {
    Model body;  ///< With its lamps dark.
    Model shadow;
    /// Front left, front right, rear left, rear right; a three-wheeler's are front, rear left, rear right.
    std::vector<WheelArt> wheels;

    /// Lit lenses that lie over the dark ones. Show each while its lamps are on.
    Model brakeLights;
    Model leftIndicator;
    Model rightIndicator;
    Model nightLamps;  ///< Head and tail lamps, and a pool of light on the road ahead.

    Bounds collisionBox;  ///< Clear of the ground.
};

/// Any colour number will do: it wraps round `kTrafficColorCount`. Made once and kept; any thread may ask.
const TrafficArt& TrafficVehicle(TrafficKind kind, int color);

/// The vehicle with its wheels on as one model, without its shadow, for scenery.
Model ParkedVehicle(TrafficKind kind, int color);

}  // namespace busline::art
