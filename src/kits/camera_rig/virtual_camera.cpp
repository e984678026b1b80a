/*
 * Keeps the list of enabled cameras and composes a camera's shot by passing one CameraState
 * through its stages. The stages read HasPreviousState to tell a cut from a continued shot.
 */
#include "kits/camera_rig/virtual_camera.h"

#include "engine/core/core.h"

namespace busline {
namespace {

Static<std::vector<Ref<VirtualCamera>>> enabledCameras;

}  // namespace

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() { return *enabledCameras; }

void VirtualCamera::OnEnable() { enabledCameras->emplace_back(this); }
void VirtualCamera::OnDisable() { std::erase(*enabledCameras, this); }

void VirtualCamera::NotifyTargetWarped(const SceneObject& target, Vec3 delta) {
    if (!follow || !follow->IsUnder(target)) return;
    for (CameraStage* stage : Owner().GetAll<CameraStage>()) stage->OnTargetWarped(delta);
}

Pose VirtualCamera::Compose(float deltaTime) {
    using enum CameraStage::Order;
    const std::vector<CameraStage*> stages = Owner().GetAll<CameraStage>();
    CameraState state{.pose = Owner().WorldPose()};
    // The passes put Body before Aim and so on, whatever order the components were added in;
    // stages of equal order run as GetAll lists them.
    for (const CameraStage::Order order : {Body, Aim, AfterAim, Last}) {
        for (CameraStage* stage : stages) {
            if (stage->IsEnabled() && stage->StageOrder() == order) stage->Apply(*this, state, deltaTime);
        }
    }
    // Set only after the stages have run, or a first shot would be damped from stale values.
    hasPreviousState = true;
    return state.FinalPose();
}

void NotifyCamerasOfWarp(const SceneObject& target, Vec3 delta) {
    for (VirtualCamera* camera : *enabledCameras) {
        camera->NotifyTargetWarped(target, delta);
        camera->ForgetPreviousState();
    }
}

VirtualCamera* PickByTagThenName(const std::vector<VirtualCamera*>& candidates, std::string_view tag,
                                 std::string_view namePart) {
    // Two passes, so that a tag on the last candidate still beats a name match on the first.
    for (VirtualCamera* camera : candidates) {
        if (!tag.empty() && camera->Owner().HasTag(tag)) return camera;
    }
    for (VirtualCamera* camera : candidates) {
        if (!namePart.empty() && ContainsIgnoreCase(camera->Owner().Name(), namePart)) return camera;
    }
    return nullptr;
}

}  // namespace busline
