/*
 * Maps the linear progress of a tween to an eased one. Each family is written once as a curve that
 * starts slowly, and `Out` and `InOut` derive the other variants by mirroring it, while the
 * elastic and bounce curves are written directly as endings.
 */
#include "engine/tween/tween.h"

namespace busline {
namespace {

using Shape = float (*)(float);

constexpr float kOvershoot = 1.70158f;  ///< Swings a tenth past the end.

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Negative at first, so the value draws back before it goes: at 0.5 it is about -0.088.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float Out(Shape in, float t) { return 1 - in(1 - t); }
// Each half runs the whole curve at half height. With `Quad`, 0.25 gives 0.125 and 0.75 gives
// 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }

/// A fall and three hops, each half as long as the flight before it.
float Bounce(float t) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25. At `t` = 0.8 the time is 2.2; less the fall
    // and the first hop, 0.2 is left in a hop with a `half` of 0.25, which gives 1 - 0.0625 +
    // 0.0025 = 0.94.
    constexpr float kFalls = 2.75f;
    float time = t * kFalls;
    if (time < 1) return time * time;
    time -= 1;
    float half = 0.5f;
    for (; time > 2 * half && half > 0.125f; half /= 2) time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact whatever the curve; `Elastic` by itself would miss 1 by a trace.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Elastic(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace busline
