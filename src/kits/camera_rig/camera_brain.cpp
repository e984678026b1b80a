/*
 * Picks one enabled virtual camera a frame, lets it compose a shot and writes the result to the
 * owner's pose and lens. HandOver sets up a blend when the pick changes, Blended mixes it in until
 * its time is up, and Show stores the shot from which the next blend would start. HandOver has to
 * run before Compose, because it makes the new camera's stages start without damping.
 */
#include "kits/camera_rig/camera_brain.h"

#include "engine/core/core.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace busline {
namespace {

Pose AnchorOf(const VirtualCamera& camera) { return camera.follow ? camera.follow->WorldPose() : Pose{}; }

Pose Relative(const Pose& pose, const Pose& frame) {
    const Quat back = Inverse(frame.rotation);
    return {back * (pose.position - frame.position), back * pose.rotation};
}

}  // namespace

/// Runs the brains after every late frame, when their targets stand where they will be drawn.
class CameraRigSystem : public System {
public:
    CameraRigSystem() { During(Phase::CameraRig, &CameraRigSystem::UpdateBrains); }

    void Add(CameraBrain& brain) { Updating.Add(&brain, &CameraBrain::Update); }
    void Remove(const CameraBrain& brain) { Updating.Remove(&brain); }

private:
    void UpdateBrains() { Updating.Raise(); }

    Event<> Updating;
};

void CameraBrain::OnEnable() { Engine::Get<CameraRigSystem>().Add(*this); }
void CameraBrain::OnDisable() { Engine::Get<CameraRigSystem>().Remove(*this); }

void CameraBrain::Update() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Enabled()) {
        if (!best || camera->priority >= best->priority) best = camera;
    }
    if (!best) return;

    if (best != live) {
        HandOver(*best);
    } else if (!best->HasPreviousState()) {
        // The live camera was told to forget its state since the last frame, as after a warp, so
        // the shot must cut and a running blend would smear it.
        blend.reset();
    }
    const Shot shot{best->Compose(Time::Delta()), best->fieldOfView, best->nearClip};
    Show(blend ? Blended(shot) : shot);
}

void CameraBrain::HandOver(VirtualCamera& next) {
    const float duration = live ? live->blendOutTime.value_or(blendTime) : blendTime;
    blend.reset();
    if (shown && duration > 0) {
        // `shown` dates from the last frame, so a shared target needs its anchor from then. With
        // the target at z 10 and the camera at -2, the offset is -12; if the target is now at 11,
        // the blend starts from -1 and keeps pace. The present anchor would give -13 and drop one
        // step behind.
        const bool sharesTarget = live && live->follow == next.follow;
        blend = Blend{.from = *shown, .duration = duration};
        blend->from.pose = Relative(shown->pose, sharesTarget ? shownAnchor : AnchorOf(next));
    }
    live = next;
    next.ForgetPreviousState();
}

CameraBrain::Shot CameraBrain::Blended(const Shot& to) {
    blend->elapsed += Time::RealDelta();
    if (blend->elapsed >= blend->duration) {
        blend.reset();
        return to;
    }
    const float t = SmoothStep(blend->elapsed / blend->duration);
    const Pose from = AnchorOf(*live) * blend->from.pose;
    // The smaller near clip holds for the whole blend, so neither shot's close objects are cut
    // away early.
    return {{Lerp(from.position, to.pose.position, t), Slerp(from.rotation, to.pose.rotation, t)},
            Lerp(blend->from.fieldOfView, to.fieldOfView, t),
            std::min(blend->from.nearClip, to.nearClip)};
}

void CameraBrain::Show(const Shot& shot) {
    shown = shot;
    shownAnchor = AnchorOf(*live);
    Owner().SetPose(shot.pose);
    if (Camera* camera = Owner().Get<Camera>()) {
        camera->fieldOfView = shot.fieldOfView;
        camera->nearClip = shot.nearClip;
    }
}

}  // namespace busline
