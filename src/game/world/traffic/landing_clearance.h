#pragma once

#include <optional>

#include "engine/core/scene_object.h"

namespace busline {

/// Removes the traffic from wherever the bus is set down, at the start of a drive or by a reset.
class LandingClearance : public Component {
public:
    float jumpDistance = 2;  ///< Further than the bus can drive in one physics step.
    float radius = 14;

private:
    void OnPhysicsStep() override;

    Ref<SceneObject> bus;
    std::optional<Vec3> lastPosition;
};

}  // namespace busline
