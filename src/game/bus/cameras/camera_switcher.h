#pragma once

#include "engine/core/retry.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Cycles the driving cameras: follow, overhead, inside. It finds them anew whenever the scenes change.
class CameraSwitcher : public Component {
public:
    std::string followTag = "FollowCam";
    std::string overheadTag = "OverheadCam";
    std::string insideTag = "InsideCam";
    std::string followNameContains = "Follow";
    std::string overheadNameContains = "Overhead";
    std::string insideNameContains = "Inside";
    int activePriority = 100;
    int inactivePriority = 0;
    float firstScanTimeout = 3;  ///< Seconds of real time.
    bool includeInactive = true;

    void SwitchCamera();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartScan();
    Routine Scan();
    Retry FirstScan() const;
    bool TryBind();
    void Activate();
    void SetPriority(VirtualCamera* camera, int priority) const;

    std::vector<Ref<VirtualCamera>> order;
    size_t currentIndex = 0;
    RoutineHandle scanning;
};

}  // namespace busline
