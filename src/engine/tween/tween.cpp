/*
 * Runs tweens once a frame and offers the handles that start, adjust and stop them. `Launch` puts
 * a shared `State` into the list of `TweenSystem`, and a `Tween` holds just a weak pointer to it,
 * so dropping the handle does not stop the motion. Cancelling only sets a flag; the sweep at the
 * end of `Update` removes what is over or has lost its object. That keeps the list steady while
 * callbacks run.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace busline {

struct Tween::State {
    Ref<SceneObject> object;
    float duration = 0;
    std::function<Apply()> begin;
    Apply apply{};
    std::function<void()> completed{};
    Ease ease = Ease::Linear;
    float delay = 0;
    int passes = 1;  ///< Negative: without end.
    bool turnsBack = false;
    bool isRealTime = false;
    bool isPaused = false;
    bool isOver = false;
    // Seconds since the launch, delay included and pauses left out. A double, so that an endless
    // tween keeps its precision.
    double elapsed = 0;

    bool IsRunning() const { return !isOver && object; }
    void Advance();
};

void Tween::State::Advance() {
    const float delta = isRealTime ? Time::RealDelta() : Time::Delta();
    if (isPaused || delta <= 0) return;
    elapsed += delta;
    if (elapsed < delay) return;
    // Called once, on the first step past the delay, because that is when the starting value is to
    // be read.
    if (!apply) apply = begin();

    // Passes made so far, with a fraction. A delay of 0.5, a duration of 2 and 1.5 elapsed give
    // 0.5; time beyond the delay is not lost.
    const double done = duration > 0 ? (elapsed - delay) / duration : 0;
    // Without a duration it arrives at once, even when the passes have no end.
    const bool hasArrived = duration <= 0 || (passes >= 0 && done >= passes);
    if (!hasArrived) {
        // Two passes make one trip there and back, so the remainder by 2 serves both modes: 3.25
        // becomes 1.25, which is 0.75 on the way back or 0.25 of a new repeat.
        const auto lap = static_cast<float>(std::fmod(done, 2));
        return apply(Eased(ease, turnsBack ? busline::PingPong(lap, 1) : busline::Repeat(lap, 1)));
    }
    // The last step is given exactly, as a frame seldom falls on the end.
    apply(turnsBack ? 0 : 1);
    // `apply` may have cancelled it.
    if (!std::exchange(isOver, true) && completed) completed();
}

class TweenSystem : public System {
public:
    TweenSystem() { During(Phase::Tweens, &TweenSystem::Update); }

    std::vector<std::shared_ptr<Tween::State>> tweens;

private:
    void Update() {
        // Those that a callback adds wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // The reference holds even if a callback launches a tween and the vector grows, since
            // the states lie behind shared pointers.
            Tween::State& tween = *tweens[i];
            if (!tween.IsRunning()) continue;
            bool hasThrown = true;
            Guarded([&] {
                tween.Advance();
                hasThrown = false;
            });
            // An exception skips the line that clears the flag, and the tween ends here instead of
            // throwing again each frame.
            if (hasThrown) tween.isOver = true;
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }
};

Tween Tween::Launch(SceneObject* object, float duration, std::function<Apply()> begin) {
    // The empty handle accepts every later call and does nothing, so callers can chain without
    // checking.
    if (!object) return {};
    Tween tween;
    tween.state = Engine::Get<TweenSystem>().tweens.emplace_back(
        std::make_shared<State>(State{.object = object, .duration = duration, .begin = std::move(begin)}));
    return tween;
}

Tween Tween::Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> apply) {
    return To(owner, to, duration, [from] { return from; }, std::move(apply));
}

// The raw pointer is used only from `Advance`, which `Update` calls after checking that the object
// still exists. A null object never gets that far.
Tween Tween::Scale(SceneObject* object, Vec3 to, float duration) {
    return To(
        object, to, duration, [object] { return object->LocalScale(); },
        [object](Vec3 scale) { object->SetLocalScale(scale); });
}

Tween Tween::RotateZ(SceneObject* object, float toDegrees, float duration) {
    return To(
        object, toDegrees, duration, [object] { return DeltaAngle(0, object->LocalEuler().z); },
        [object](float degrees) {
            // X and Y are read afresh at each step, so that changes made to them meanwhile are
            // kept.
            const Vec3 angles = object->LocalEuler();
            object->SetLocalEuler({angles.x, angles.y, degrees});
        });
}

void Tween::CancelAll(const SceneObject* object) {
    // `completed` is not called, and `IsTweening` is false for the object straight away, before
    // the sweep.
    for (const auto& tween : Engine::Get<TweenSystem>().tweens) {
        if (tween->object == object) tween->isOver = true;
    }
}

void Tween::CancelEverything() {
    for (const auto& tween : Engine::Get<TweenSystem>().tweens) tween->isOver = true;
}

bool Tween::IsTweening(const SceneObject* object) {
    return std::ranges::any_of(Engine::Get<TweenSystem>().tweens,
                               [object](const auto& tween) { return tween->IsRunning() && tween->object == object; });
}

// All setters pass through here, so on a tween that is over they have no effect. `change` runs
// before this returns, which lets `Then` capture by reference.
Tween Tween::Changed(const std::function<void(State&)>& change) const {
    if (const auto running = state.lock(); running && running->IsRunning()) change(*running);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Changed([=](State& tween) { tween.ease = ease; });
}

Tween Tween::After(float delay) const {
    return Changed([=](State& tween) { tween.delay = delay; });
}

Tween Tween::InRealTime(bool isRealTime) const {
    return Changed([=](State& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::PingPong(int times) const {
    return Changed([=](State& tween) {
        // One time is two passes, there and back, so it ends at its starting value. The default of
        // -1 gives -2, still negative and so endless.
        tween.passes = 2 * times;
        tween.turnsBack = true;
    });
}

Tween Tween::Repeat(int times) const {
    return Changed([=](State& tween) { tween.passes = times; });
}

Tween Tween::Then(std::function<void()> completed) const {
    return Changed([&](State& tween) { tween.completed = std::move(completed); });
}

bool Tween::IsRunning() const {
    const auto running = state.lock();
    return running && running->IsRunning();
}

void Tween::Cancel() const {
    Changed([](State& tween) { tween.isOver = true; });
}

void Tween::Pause() const {
    Changed([](State& tween) { tween.isPaused = true; });
}

void Tween::Resume() const {
    Changed([](State& tween) { tween.isPaused = false; });
}

}  // namespace busline
