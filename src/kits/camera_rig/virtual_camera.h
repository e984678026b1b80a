#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

class VirtualCamera;

/// A shot as it passes through the stages of a virtual camera.
struct CameraState {
    Pose pose;
    Vec3 positionCorrection{0};  ///< Moves the camera without changing where it looks.

    Pose FinalPose() const { return {pose.position + positionCorrection, pose.rotation}; }
};

/// One step in composing the shot of the virtual camera on the same object. Derive from it to extend the rig.
class CameraStage : public Component {
public:
    enum class Order { Body, Aim, AfterAim, Last };

    virtual Order StageOrder() const { return Order::AfterAim; }
    /// Once a frame while the camera is live, with the frame's game time.
    virtual void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
    virtual void OnTargetWarped(Vec3 /*delta*/) {}
};

/// A shot that the `CameraBrain` may show. Without stages it looks from its own object.
class VirtualCamera : public Component {
public:
    int priority = 10;  ///< The highest of the enabled cameras is live; of equals, the one enabled last.
    Ref<SceneObject> follow;
    Vec3 focusOffset{0};  ///< The point that the shot is about, in the frame of `follow`.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    std::optional<float> blendOutTime;  ///< Seconds to leave this shot, where they differ from the brain's.

    /// Carries the camera along with a target that has jumped. Another camera's target is ignored.
    void NotifyTargetWarped(const SceneObject& target, Vec3 delta);
    /// The next shot is composed afresh, without damping or blend.
    void ForgetPreviousState() { hasPreviousState = false; }
    bool HasPreviousState() const { return hasPreviousState; }
    /// Needs a `follow`.
    Vec3 Focus() const { return follow->TransformPoint(focusOffset); }

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    Pose Compose(float deltaTime);
    /// The most recently enabled last.
    static const std::vector<Ref<VirtualCamera>>& Enabled();

    bool hasPreviousState = false;
};

/// Makes every active virtual camera cut to where `target` now stands instead of sweeping across the map.
void NotifyCamerasOfWarp(const SceneObject& target, Vec3 delta);

/// The first candidate with that tag, else the first whose name contains `namePart` (if any), whatever its case.
VirtualCamera* PickByTagThenName(const std::vector<VirtualCamera*>& candidates, std::string_view tag,
                                 std::string_view namePart);

}  // namespace busline
