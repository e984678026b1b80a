/*
 * Turns named flags into a pose. The flags set the targets of two weights, walking and arrived;
 * OnFrame eases both over 0.2 seconds and advances the stride, and ShowPose computes limb angles
 * and the figure's dip from them.
 */
#include "game/missions/passengers/person_animator.h"

namespace busline {
namespace {

constexpr float kBlendTime = 0.2f;
constexpr float kIdleCadence = 0.25f;  ///< Of the walk's, as is the swing.
constexpr float kIdleSwing = 0.12f;
constexpr float kStepDip = 0.04f;
constexpr float kArrivedArmPitch = -14;

}  // namespace

void PersonAnimator::SetFlag(std::string_view name, bool isSet) {
    if (isSet) {
        flags.emplace(name);
    } else {
        flags.erase(std::string(name));
    }
}

void PersonAnimator::SnapToPose() {
    Blend(1);
    ShowPose();
}

void PersonAnimator::OnFrame() {
    Blend(Time::Delta() / kBlendTime);
    const float cadence = stridesPerSecond * Lerp(kIdleCadence, 1, walkWeight);
    phase = Repeat(phase + 2 * kPi * cadence * Time::Delta(), 2 * kPi);
    // Weights and phase advance even while culled, so a person who comes into view is already in
    // the right pose.
    if (!IsCulled()) ShowPose();
}

void PersonAnimator::Blend(float step) {
    walkWeight = MoveTowards(walkWeight, IsWalking() ? 1 : 0, step);
    arrivedWeight = MoveTowards(arrivedWeight, HasFlag(kArrivedFlag) ? 1 : 0, step);
}

void PersonAnimator::ShowPose() const {
    const float stride = std::sin(phase);
    for (const Limb& limb : limbs) {
        const float rest = limb.isArm ? kArrivedArmPitch * arrivedWeight : 0;
        // With walkWeight at 0.5, an arm swings Lerp(0.12, 1, 0.5) = 0.56 of its full angle and a
        // leg 0.5.
        const float reach = Lerp(limb.isArm ? kIdleSwing : 0, 1, walkWeight);
        limb.joint->SetLocalEuler({rest + limb.swing * reach * stride, 0, 0});
    }
    if (figure) figure->SetLocalPosition(-kUp * (kStepDip * walkWeight * stride * stride));
}

}  // namespace busline
