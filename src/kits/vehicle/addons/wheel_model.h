#pragma once

#include "engine/physics/wheel_collider.h"

namespace busline {

/// Has its object spring, steer and roll with a wheel.
class WheelModel : public Component {
public:
    Ref<WheelCollider> wheel;

private:
    void OnLateFrame() override {
        if (wheel) Owner().SetPose(wheel->WheelPose());
    }
};

}  // namespace busline
