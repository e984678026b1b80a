#pragma once

#include <vector>

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

enum class GearSelector { D = 0, N = 1, R = 2, P = 3 };

/// An automatic gearbox with its final drive.
class Gearbox : public VehicleAddOn {
public:
    std::vector<float> ratios{3.5f, 2.1f, 1.4f, 1, 0.8f};
    float reverseRatio = 4.2f;
    float finalDrive = 5.6f;
    float lightUpshiftRpm = 1600;  ///< With the throttle barely open.
    float fullUpshiftRpm = 2350;
    float downshiftRpm = 880;
    float shiftTime = 0.3f;  ///< Seconds of eased drive.

    GearSelector Selector() const { return selector; }
    void Select(GearSelector position);
    /// 0 is first gear, and also what N and P show; reverse is -1.
    int CurrentGear() const { return selector == GearSelector::R ? -1 : gear; }
    bool IsShifting() const { return sinceShift < shiftTime; }
    /// One gear up or down, in D only. The automatic takes over again after a moment.
    void Shift(int steps);

    /// Engine turns for each turn of the wheels: negative in reverse, 0 in N and P.
    float TotalRatio() const;

private:
    void OnPhysicsStep() override;

    GearSelector selector = GearSelector::D;
    int gear = 0;
    float sinceShift = kFloatMax;
};

}  // namespace busline
