/*
 * Plays the interface's effects in two ways: simple changes of scale, alpha and turn are handed to
 * tweens, while flights, shakes and unrolling compute each frame in a step passed to Animate.
 * Several effects finish by playing a Punch.
 */
#include "game/effects/motion.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace busline::fx {

void SetAlpha(SceneObject* object, float alpha) {
    if (object) object->GetOrAdd<CanvasGroup>().alpha = alpha;
}

Routine Animate(Ref<SceneObject> target, float duration, std::function<void(float)> step, bool isRealTime) {
    for (float elapsed = 0; target;) {
        elapsed += isRealTime ? Time::RealDelta() : Time::Delta();
        // Tested before the division, so a duration of 0 goes straight to 1. With a duration of
        // 0.1 and frames of 0.04, the steps get 0.4, 0.8 and 1.
        const bool isLast = elapsed >= duration;
        step(isLast ? 1 : elapsed / duration);
        co_await NextFrame();
        if (isLast) break;
    }
}

void Play(const Punch& punch, SceneObject* object) {
    if (punch.first.duration <= 0) return;
    // Moves the later steps up by one and leaves the third at its default duration of 0, which
    // ends the recursion after three steps at most.
    const Punch remainder{punch.second, punch.third};
    Tween::Scale(object, punch.first.to, punch.first.duration).With(punch.first.ease).InRealTime().Then([=] {
        Play(remainder, object);
    });
}

void Twirl(SceneObject* object, float duration, float degrees) {
    if (!object || duration <= 0) return;
    // A twirl begun during another starts upright, not from a half-turned pose.
    object->SetLocalRotation(kNoRotation);
    Tween::RotateZ(object, degrees, duration).With(Ease::OutQuad).InRealTime();
}

Tween Play(const Pulse& pulse, SceneObject* object) {
    // The returned tween is the caller's means of ending the pulse.
    return Tween::Scale(object, pulse.scale, pulse.duration).With(Ease::InOutSine).InRealTime().PingPong();
}

void Play(const PopIn& pop, SceneObject* object) {
    if (!object) return;
    object->SetActive(true);
    object->SetLocalScale(0);
    SetAlpha(object, 0);
    // The scale needs a first step that takes time: a Punch without one returns at once and would
    // leave the object at scale 0.
    Play(pop.scale, object);
    Tween::Fade(object, 1, pop.fadeTime).With(pop.fadeEase).InRealTime();
}

void Play(const PopOut& pop, SceneObject* object, Action hidden) {
    const Tween scaling = Tween::Scale(object, pop.scale, pop.scaleTime).With(Ease::InBack).InRealTime();
    Tween::Fade(object, 0, pop.fadeTime).With(pop.fadeEase).InRealTime().Then([=] {
        // The fade decides the end. A longer scaling must be cancelled before the scale is
        // restored, or it would go on shrinking the object. Alpha stays at 0, so whoever shows the
        // object again must raise it, as PopIn does.
        scaling.Cancel();
        object->SetActive(false);
        object->SetLocalScale(1);
        if (hidden) hidden();
    });
}

Routine Play(FlyIn flight, Ref<SceneObject> object, Vec2 fromOffset, Action landed) {
    if (!object) co_return;
    const Vec2 place = RectOf(*object).AnchoredPosition();
    object->SetActive(true);
    co_await Animate(object, flight.duration, [&](float t) {
        // The share of the way still to go. With a sharpness of 3, half the time leaves 0.125, so
        // an offset of 800 is down to 100.
        const float left = std::pow(1 - t, flight.sharpness);
        RectOf(*object).SetAnchoredPosition(place + fromOffset * left);
        object->SetLocalScale(Lerp(1, flight.startScale, left));
        object->SetLocalEuler({0, 0, flight.startAngle * left});
    });
    if (landed) landed();
    Play(flight.punch, object);
    co_await RealSeconds(flight.rest);
}

Routine Play(Shake shake, Ref<RectTransform> rect, Vec2 rest) {
    // The jolt's reach shrinks to 0 at t = 1, so the element ends exactly at rest. A null rect
    // gives Animate no target, and the step is never called.
    co_await Animate(ObjectOf(rect), shake.duration,
                     [&](float t) { rect->SetAnchoredPosition(rest + Spread(Vec2{shake.strength}) * (1 - t)); });
}

Routine Play(Grow grow, Ref<SceneObject> object) {
    co_await Animate(object, grow.duration, [&](float t) { object->SetLocalScale({Eased(Ease::OutCubic, t), 1, 1}); });
    Play(grow.punch, object);
}

}  // namespace busline::fx
