#pragma once

#include "kits/traffic/traffic_car.h"

namespace busline::Civis {

/// A three-wheeler. It drives like any traffic car, on one steered and driven front wheel: `frontRight`.
class TrafficTukTuk : public TrafficCar {
    Chassis GetChassis() const override {
        return {{wheelsTransforms.frontRight, wheelsTransforms.backRight, wheelsTransforms.backLeft},
                "TrafficTukTuk: wheel transforms are missing. Assign wheelsTransforms (frontRight/backRight/backLeft).",
                "wheelsTransforms absent in inspector (TukTuk needs frontRight, backRight, backLeft)"};
    }
};

}  // namespace busline::Civis
