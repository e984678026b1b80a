#pragma once

#include <array>
#include <functional>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

/// The effects of the interface. Each is a struct of settings with a `Play`, which runs in real time and does nothing
/// without its target.
///
///     constexpr fx::Punch kThump{{1.1f, 0.1f, Ease::OutQuad}, {1, 0.15f, Ease::InOutSine}};
///     Play(kThump, logo);
namespace busline::fx {

using Action = std::function<void()>;

struct Range {
    float min = 0;
    float max = min;

    float Draw() const { return Random().Range(min, max); }
};

/// A random value no further than `reach` from 0.
inline float Spread(float reach) { return Random().Range(-reach, reach); }
inline Vec2 Spread(Vec2 reach) { return {Spread(reach.x), Spread(reach.y)}; }

/// Turns anticlockwise about the axis that faces the viewer.
inline void Spin(SceneObject& object, float degrees) { object.Rotate(Euler(0, 0, degrees)); }
inline SceneObject* ObjectOf(const Component* component) { return component ? &component->Owner() : nullptr; }
/// The alpha of the object's `CanvasGroup`, which is added when missing.
void SetAlpha(SceneObject* object, float alpha);

/// Calls `step` once a frame, the first time at once, with the share of `duration` that has passed. The last call
/// gets exactly 1. It ends early when `target` is destroyed.
Routine Animate(Ref<SceneObject> target, float duration, std::function<void(float progress)> step,
                bool isRealTime = true);

struct ScaleStep {
    float to = 1;
    float duration = 0;
    Ease ease = Ease::Linear;
};

/// Changes of scale, one after another. A step that takes no time ends it.
struct Punch {
    ScaleStep first{};
    ScaleStep second{};
    ScaleStep third{};
};

void Play(const Punch& punch, SceneObject* object);
/// One whole turn that slows to a stop.
void Twirl(SceneObject* object, float duration, float degrees = 360);

/// Swells and shrinks until its tween is cancelled.
struct Pulse {
    float scale = 1.1f;
    float duration = 0.8f;  ///< Each way.
};

Tween Play(const Pulse& pulse, SceneObject* object);

/// Shows an object, growing and fading it in from nothing.
struct PopIn {
    Punch scale;
    float fadeTime = 0;
    Ease fadeEase = Ease::Linear;
};

void Play(const PopIn& pop, SceneObject* object);

/// Scales and fades an object away, and hides it when the fade ends.
struct PopOut {
    float scaleTime = 0;
    float fadeTime = 0;
    Ease fadeEase = Ease::Linear;
    float scale = 0;
};

void Play(const PopOut& pop, SceneObject* object, Action hidden = {});

/// Rushes to its place from an offset and lands with a punch.
struct FlyIn {
    float duration = 0;
    float startScale = 1;
    float startAngle = 0;
    float sharpness = 3;  ///< The power of the ease-out.
    Punch punch{};
    float rest = 0;  ///< Seconds from the landing to the routine's end.
};

Routine Play(FlyIn flight, Ref<SceneObject> object, Vec2 fromOffset, Action landed = {});

/// Jolts that die away.
struct Shake {
    float duration = 0;
    float strength = 0;  ///< Canvas units.
};

/// `rest` is given, not read, so that shakes may overlap.
Routine Play(Shake shake, Ref<RectTransform> rect, Vec2 rest);

/// Unrolls sideways from its centre.
struct Grow {
    float duration = 0;
    Punch punch{};
};

Routine Play(Grow grow, Ref<SceneObject> object);

}  // namespace busline::fx
