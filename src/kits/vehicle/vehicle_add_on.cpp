/*
 * Finds the car controller at first use and keeps it, searching again while there is none.
 */
#include "kits/vehicle/vehicle_add_on.h"

#include "kits/vehicle/car_controller.h"

namespace busline {

CarController* VehicleAddOn::Car() const {
    if (!car) car = Owner().GetInParents<CarController>();
    return car;
}

}  // namespace busline
