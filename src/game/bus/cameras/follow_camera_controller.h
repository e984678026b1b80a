#pragma once

#include <optional>

#include "engine/core/saved_settings.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "kits/camera_rig/orbital_follow.h"

// What the controllers of the follow cameras have in common.
namespace busline {

/// 1 while passengers board.
inline const SavedKey<int> kIsBoardingActive{"IsBoardingActive", 0};

/// Several controllers give their turning speeds in hundreds of degrees a second.
inline constexpr float kDegreesPerSpeedUnit = 100;

/// A component that steers the orbit of a virtual camera.
class FollowCameraController : public Component {
public:
    Ref<VirtualCamera> virtualCam;  ///< The one on its own object when empty.

protected:
    /// Looks up `virtualCam` and `orbital`; false when either is missing.
    bool FindOrbital();
    /// The same, with an error in the log under the controller's name.
    bool RequireOrbital(std::string_view controller, std::string_view noCameraMessage);

    Ref<OrbitalFollow> orbital;
};

/// The touch, when exactly one finger is down.
std::optional<Touch> OnlyTouch();
/// A pixel as fractions of the screen's width and height.
Vec2 ScreenFraction(Vec2 pixel);

RigidBody* PlayerBody();
/// Metres a second, negative while it backs up.
float ForwardSpeed(const RigidBody& body);
/// Along the shorter way, ending on exactly `target`.
float TurnTowards(float heading, float target, float maxStep);

}  // namespace busline
