#pragma once

#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Sits beside a `Camera`, gives it the shot of the live virtual camera, and blends when another takes over.
class CameraBrain : public Component {
public:
    float blendTime = 0.6f;  ///< Seconds of real time; 0 cuts.

    VirtualCamera* Live() const { return live; }

private:
    friend class CameraRigSystem;

    struct Shot {
        Pose pose;
        float fieldOfView = 60;
        float nearClip = 0.3f;
    };

    struct Blend {
        Shot from;  ///< In the frame of the new camera's target, so that a moving target does not leave it behind.
        float duration = 0;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update();
    void HandOver(VirtualCamera& next);
    Shot Blended(const Shot& to);
    void Show(const Shot& shot);

    Ref<VirtualCamera> live;
    std::optional<Shot> shown;
    Pose shownAnchor;
    std::optional<Blend> blend;
};

}  // namespace busline
