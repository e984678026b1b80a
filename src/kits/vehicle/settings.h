#pragma once

namespace busline {

/// How the player steers.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

/// What holds for every vehicle. It lasts as long as the engine.
struct Ostrel_Settings {
    static Ostrel_Settings& Instance();

    bool mobileControllerEnabled = true;
    MobileController mobileController = MobileController::SteeringWheel;

    /// An effect with two switches shows only while both are on.
    bool useSkidmarks = true;
    bool enableSkidmarks = true;
    bool useTireSmoke = true;
    bool enableWheelSmoke = true;
    bool useContactParticles = true;
    float maxParticlesMultiplier = 1;
    float wheelSmokeMultiplier = 1;

    /// Stored only: no vehicle has these effects.
    bool useExhaustFlame = false;
    bool enableExhaustFlame = false;
    bool useHeatDistortion = false;
    bool useRealTimeMirrors = false;
    bool useRealtimeReflections = false;
};

}  // namespace busline
