#pragma once

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Sways its object, the vehicle's body, further than the springs do. It only shows; the handling stays the same.
class BodyTilt : public VehicleAddOn {
public:
    float rollPerAcceleration = 0.2f;  ///< Degrees for each m/s².
    float pitchPerAcceleration = 0.08f;
    float maxTilt = 1.5f;
    float smoothTime = 0.3f;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    Vec3 lastVelocity{0};
    Vec3 wantedTilt{0};
    Vec3 tilt{0};
    Vec3 tiltSpeed{0};
};

}  // namespace busline
