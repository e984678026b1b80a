#pragma once

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// The light switches of a vehicle. Its lamps read them.
class VehicleLights : public VehicleAddOn {
public:
    bool lowBeam = false;
    bool highBeam = false;
    bool highBeamNeedsLowBeam = false;

    bool IsHighBeamLit() const { return highBeam && (lowBeam || !highBeamNeedsLowBeam); }
};

}  // namespace busline
