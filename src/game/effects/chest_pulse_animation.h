#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace busline {

/// Makes an element of the interface breathe. A pop, a bounce or a shake interrupts the breathing for its length.
class ChestPulseAnimation : public Component {
public:
    float minScale = 0.95f;  ///< Both times the scale at rest.
    float maxScale = 1.05f;
    float pulseDuration = 1.5f;  ///< Out and in.
    Ease easeType = Ease::InOutSine;
    bool playOnStart = true;
    bool loopAnimation = true;
    bool ignoreTimeScale = true;
    float randomStartDelay = 0;  ///< At most, in seconds of game time.

    void StartPulse();
    void StopPulse(bool resetScale);
    void Pause() { breath.Pause(); }
    void Resume() { breath.Resume(); }

    void PlayPopAnimation(float popScale, float duration);
    void PlayBounceAnimation(float bounceHeight, float duration);
    void PlayShakeAnimation(float intensity, float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Tween Timed(Tween tween, Ease ease) const { return tween.With(ease).InRealTime(ignoreTimeScale); }
    void Breathe(float scale, void (ChestPulseAnimation::*next)());
    void PulseOut() { Breathe(maxScale, &ChestPulseAnimation::PulseIn); }
    void PulseIn() { Breathe(minScale, &ChestPulseAnimation::EndBreath); }
    void EndBreath();
    /// Stops the breathing where it is, and gives what takes it up again.
    std::function<void()> Interrupt();

    Ref<RectTransform> rect;
    Vec3 restScale{1};
    Tween breath;
    bool isAnimating = false;
};

}  // namespace busline
