/*
 * Throws rings of sparks, burst after burst, into a container made for the show. Each spark is a
 * routine of the host that flies, fades and hides its own object, while the outer routine spaces
 * the bursts and finally destroys the container with whatever is left in it.
 */
#include "game/effects/fireworks.h"

#include "engine/ui/image.h"

namespace busline::fx {
namespace {

constexpr float kTwinkleShrink = 0.7f;

void Fire(const Fireworks& fireworks, Component& host, SceneObject& container, const Burst& burst, size_t number) {
    const int count = Random().Int(fireworks.minCount, fireworks.maxCount + 1);
    for (int i = 0; i < count; ++i) {
        // The pattern is known only at run time, so fmt checks it here. The default gives
        // Particle_0_3 for the fourth particle of the first burst.
        SceneObject& particle = container.AddChild(fmt::format(fmt::runtime(fireworks.particleName), number, i));
        RectOf(particle).SetSizeDelta(Vec2{fireworks.size});
        particle.Add<Image>().isTouchTarget = false;
        // Sixteen particles stand 22.5 degrees apart, so number 4 leaves at 90, give or take the
        // jitter.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count) + Spread(fireworks.jitter);
        host.Start(Play(fireworks.spark, particle, burst, angle));
    }
}

}  // namespace

Routine Play(Spark spark, Ref<SceneObject> object, Burst burst, float angle) {
    if (!object) co_return;
    object->SetActive(true);
    if (auto* image = object->Get<Image>()) image->color = burst.color;
    const Vec2 reach = spark.distance.Draw() * Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    const float startAngle = spark.twinkles ? Random().Range(0, 360) : 0;
    object->SetLocalScale(spark.scale.Draw());
    // Capturing by reference works because the routine's frame holds these values until Animate
    // has finished.
    const auto fly = [&](float t) {
        RectOf(*object).SetAnchoredPosition(burst.center + reach * Eased(Ease::OutQuad, t));
        object->SetLocalEuler({0, 0, startAngle + spark.spin * spark.duration * t});
        // With fadeFrom at 0.5, a spark is opaque up to half its flight and half faded at t =
        // 0.75.
        SetAlpha(object, 1 - InverseLerp(spark.fadeFrom, 1, t));
        if (spark.twinkles) object->SetLocalScale((1 - kTwinkleShrink * t) * spark.scale.Draw());
    };
    co_await Animate(object, spark.duration, fly, spark.isRealTime);
    SetActive(object, false);
}

Routine Play(Fireworks fireworks, Ref<Component> host, Ref<SceneObject> parent, std::vector<Burst> bursts, float linger,
             Action fired) {
    if (!parent) co_return;
    const auto pause = fireworks.spark.isRealTime ? RealSeconds : Seconds;
    const Ref<SceneObject> container = parent->AddChild(std::string(fireworks.name));
    RectOf(*container).Stretch();
    // The container is tested before each burst, since it may be destroyed during a gap.
    for (size_t number = 0; container && number < bursts.size(); ++number) {
        Fire(fireworks, *host, *container, bursts[number], number);
        if (fired) fired();
        if (fireworks.gap > 0) co_await pause(fireworks.gap);
    }
    // The last sparks get one gap plus the linger before their container goes. With a gap of 0.15
    // and flights of 1.2 seconds, a linger under 1.05 cuts them short.
    co_await pause(linger);
    Destroy(container);
}

}  // namespace busline::fx
