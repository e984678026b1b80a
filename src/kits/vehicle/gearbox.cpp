#include "kits/vehicle/gearbox.h"

#include "engine/core/clock.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

/// Seconds for which a gear is kept, so that the box never hunts.
constexpr float kShortestStay = 1.2f;
/// Under full throttle the box drops a gear this much earlier.
constexpr float kKickDown = 1.3f;

}  // namespace

void Gearbox::Select(GearSelector position) {
    if (position == selector) return;
    selector = position;
    gear = 0;
}

void Gearbox::Shift(int steps) {
    const int wanted = Clamp(gear + steps, 0, static_cast<int>(ratios.size()) - 1);
    if (selector != GearSelector::D || wanted == gear) return;
    gear = wanted;
    sinceShift = 0;
}

float Gearbox::TotalRatio() const {
    if (selector == GearSelector::D) return ratios[gear] * finalDrive;
    return selector == GearSelector::R ? -reverseRatio * finalDrive : 0;
}

void Gearbox::OnPhysicsStep() {
    if (!Car()) return;
    sinceShift += Time::Delta();
    const float throttle = Car()->Throttle();
    const float shaftRpm = Car()->DrivenWheelRpm() * TotalRatio();
    const float lowest = downshiftRpm * Lerp(1, kKickDown, throttle);
    // Hard braking outruns the stay, and the bus must pull away again in first.
    if (sinceShift < kShortestStay && shaftRpm > lowest / 2) return;

    if (shaftRpm > Lerp(lightUpshiftRpm, fullUpshiftRpm, throttle)) Shift(+1);
    if (shaftRpm < lowest) Shift(-1);
}

}  // namespace busline
