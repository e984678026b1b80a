/*
 * Watches the bus from one physics step to the next and clears nearby traffic when it is first
 * seen or has moved at least jumpDistance.
 */
#include "game/world/traffic/landing_clearance.h"

#include "engine/core/find.h"
#include "game/bus/player_bus.h"
#include "kits/traffic/traffic_car.h"

namespace busline {

void LandingClearance::OnPhysicsStep() {
    if (!bus) bus = FindPlayerBus();
    if (!bus) return;
    const Vec3 position = bus->Position();
    // Stored before the early return, so each comparison spans one step.
    const std::optional<Vec3> before = std::exchange(lastPosition, position);
    if (before && Distance(*before, position) < jumpDistance) return;
    for (Civis::TrafficCar* car : FindAll<Civis::TrafficCar>()) {
        if (Distance(car->Owner().Position(), position) < radius) car->Remove();
    }
}

}  // namespace busline
