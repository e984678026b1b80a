#pragma once

#include <set>

#include "engine/core/core.h"
#include "engine/render/animator.h"

namespace busline {

inline constexpr const char* kCanWalkFlag = "Can Walk";
inline constexpr const char* kWalkingFlag = "walking";
inline constexpr const char* kArrivedFlag = "is came";

/// Swings a person's limbs while either walking flag is set, and lets them sway a little otherwise.
class PersonAnimator : public Animator {
public:
    struct Limb {
        Ref<SceneObject> joint;
        float swing = 0;  ///< Degrees at the height of a stride, signed so that the limbs are in step.
        bool isArm = false;
    };

    Ref<SceneObject> figure;  ///< Rises and dips with each step.
    std::vector<Limb> limbs;
    float stridesPerSecond = 1.1f;

    void SetFlag(std::string_view name, bool isSet);
    bool HasFlag(std::string_view name) const { return flags.contains(name); }
    bool IsWalking() const { return HasFlag(kCanWalkFlag) || HasFlag(kWalkingFlag); }
    /// Takes up the pose that the flags ask for without easing into it.
    void SnapToPose();

private:
    void OnCreate() override { phase = Repeat(static_cast<float>(Owner().Id()), 2 * kPi); }
    void OnFrame() override;
    /// Moves each pose's weight toward its flag by at most `step`.
    void Blend(float step);
    void ShowPose() const;

    std::set<std::string, std::less<>> flags;
    float phase = 0;
    float walkWeight = 0;
    float arrivedWeight = 0;
};

}  // namespace busline
