/*
 * Keeps the list of tracked axes in `TouchAxes` and answers a lookup by scanning it for the name.
 */
#include "kits/touch_axes/touch_axes.h"

#include <cmath>

namespace busline {

void VirtualAxis::StartTracking() {
    // Without this, a second start would list the axis twice.
    StopTracking();
    TouchAxes::Get().tracked.emplace_back(this);
}

void VirtualAxis::StopTracking() {
    if (const Ref<TouchAxes> axes = Engine::Find<TouchAxes>()) {
        std::erase_if(axes->tracked, [this](const VirtualAxis* axis) { return !axis || axis == this; });
    }
}

float TouchAxes::GetAxis(std::string_view name) const {
    float strongest = 0;
    for (const VirtualAxis* axis : tracked) {
        // Sizes are compared but the sign is kept: 0.3 and -0.8 give -0.8.
        if (axis && axis->name == name && std::abs(axis->value) > std::abs(strongest)) strongest = axis->value;
    }
    return strongest;
}

}  // namespace busline
