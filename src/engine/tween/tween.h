#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/scene_object.h"

namespace busline {

enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    OutElastic, OutBounce,
    // clang-format on
};

/// The curve at `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

/// A value that moves by itself until it arrives, is cancelled, or its object is destroyed. It begins in the next
/// tween phase, from whatever the value is once its delay is over. With an empty target it does nothing.
///
///     Tween::Scale(star, 1.4f, 0.25f).With(Ease::OutBack).InRealTime().Then([=] { ... });
class Tween {
public:
    Tween() = default;

    static Tween Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> apply);
    static Tween Scale(SceneObject* object, Vec3 to, float duration);
    static Tween Scale(SceneObject* object, float to, float duration) { return Scale(object, Vec3{to}, duration); }
    /// The anchored position of the object's `RectTransform`.
    static Tween Move(SceneObject* object, Vec2 to, float duration);
    /// About the axis that faces the viewer; it may turn further than a half.
    static Tween RotateZ(SceneObject* object, float toDegrees, float duration);
    /// The alpha of the object's `CanvasGroup`, which is added when missing.
    static Tween Fade(SceneObject* object, float to, float duration);
    /// The colour of the object's `Graphic`.
    static Tween Tint(SceneObject* object, Color to, float duration);

    static void CancelAll(const SceneObject* object);
    static void CancelEverything();
    static bool IsTweening(const SceneObject* object);

    Tween With(Ease ease) const;
    Tween After(float delay) const;
    /// Runs on through a pause.
    Tween InRealTime(bool isRealTime = true) const;
    /// There and back so many times, or for ever.
    Tween PingPong(int times = -1) const;
    Tween Repeat(int times = -1) const;
    /// Not called for a tween that is cancelled.
    Tween Then(std::function<void()> completed) const;

    bool IsRunning() const;
    void Cancel() const;
    void Pause() const;
    void Resume() const;

    Wait operator co_await() const {
        return Until([tween = *this] { return !tween.IsRunning(); });
    }

private:
    friend class TweenSystem;
    struct State;

    using Apply = std::function<void(float progress)>;

    /// `begin` runs once the delay is over, and gives what to do with the eased progress.
    static Tween Launch(SceneObject* object, float duration, std::function<Apply()> begin);

    template <class T, class Get, class Set>
    static Tween To(SceneObject* object, T to, float duration, Get get, Set set) {
        return Launch(object, duration, [=]() -> Apply {
            return [=, from = T{get()}](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    Tween Changed(const std::function<void(State&)>& change) const;

    std::weak_ptr<State> state;
};

}  // namespace busline
