#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"

namespace busline {

/// The figures of one simple bus, for a builder to pick from. No component reads them.
struct BusSettings {
    float motorForce = 3000;
    float brakeForce = 8000;
    float maxSteerAngle = 25;
    float reverseForce = 1500;
    float topSpeed = 120;
    float steerSensitivity = 1;
    float mass = 1500;
    float drag = 0.5f;
    Vec3 centerOfMass{0};
    float suspensionDistance = 0.3f;
    float springForce = 60000;
    float damperForce = 7000;
    float forwardFriction = 1;
    float sidewaysFriction = 1;
    std::string busName = "City Bus";
    ObjectTemplate busModel;
    ClipPtr engineSound;
    ClipPtr brakeSound;
};

/// Likewise, for its on-screen wheel.
struct BusSteeringData {
    float maximumSteeringAngle = 180;
    float wheelReleasedSpeed = 300;
    float valueMultiplier = 0.5f;
    Vec3 centerOfMassOffset{0};
};

}  // namespace busline
