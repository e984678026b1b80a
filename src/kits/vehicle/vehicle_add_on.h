#pragma once

#include "engine/core/scene_object.h"

namespace busline {

class CarController;

/// A part of a vehicle, on or under the object of its `CarController`.
class VehicleAddOn : public Component {
public:
    /// Nothing when the part is not on a vehicle.
    CarController* Car() const;

private:
    mutable Ref<CarController> car;
};

}  // namespace busline
