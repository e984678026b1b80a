#pragma once

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

inline constexpr const char* kRoadTag = "Roads";

/// The air's drag and downforce, and the resets that put an overturned vehicle back on its wheels.
class Ostrel_AeroDynamics : public VehicleAddOn {
public:
    float drag = 2.9f;  ///< Newtons for each (m/s)².
    float downforce = 4;
    bool autoReset = true;
    float autoResetTime = 3;  ///< Seconds of lying overturned.

    float autoResetTimer = 0;

    /// Lifts the vehicle and stands it upright, with its heading.
    void ManualReset();
    /// Drops it onto the road below, tilted with the surface; `ManualReset` where there is none.
    void ManualResetOnRoad();

private:
    void OnPhysicsStep() override;
    void Put(Vec3 position, Vec3 up);
};

}  // namespace busline
