#include "game/effects/motion.h"
#include "game/menus/onboarding/first_run.h"
#include "game/menus/onboarding/first_time_onboarding_trigger.h"
#include "game/menus/onboarding/practice_ground.h"
#include "scenes/onboarding/onboarding.h"
#include "scenes/onboarding/onboarding_parts.h"
#include "scenes/rewards/celebration.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

/// Near enough to the route's end that any way there passes it, and too far for the bus to arrive before the menu.
constexpr float kBeforeLastStop = 72;
constexpr Vec3 kVolume{20, 12, 4};
constexpr fx::PopIn kFarewellPop{.scale = {{1, 0.45f, Ease::OutBack}}, .fadeTime = 0.25f};

SceneObject& AddFarewell(Scene& scene) {
    auto canvas = ui::Canvas(scene, "Farewell Canvas", onboarding::kSortOrder);
    canvas->receivesTouches = false;
    auto farewell = ui::Node(canvas, "Farewell").At(ui::kTop, {0, 264}).Hidden();
    auto words = ui::Pill(farewell).Height(80).At(ui::kCenter, {0, -128});
    ui::Icon(words, "card_giftcard", 48, ui::kGold);
    ui::Body(words, "FAREWELL_BODY").Bold().OneLine();
    celebration::Headline(celebration::Banner(farewell, "banner_blue", 880), "FAREWELL_TITLE");
    return farewell;
}

SceneObject& AddTrigger(Scene& scene, const Town& town) {
    const auto stop = [&](size_t place) { return town.network.StopNamed(town.layout.chain[place]).pose; };
    const art::Path route = town.network.Drive(stop(0), stop(1));
    const Pose pose = route.PoseAt(route.Length() - kBeforeLastStop);

    SceneObject& object = scene.Create("FirstTimeOnboardingTrigger", pose.position, pose.rotation);
    AddTriggerAround(object, kVolume);
    SceneObject& farewell = AddFarewell(scene);
    object.Add<FirstTimeOnboardingTrigger>().Reached.Add(&farewell, [&farewell] { Play(kFarewellPop, &farewell); });
    return object;
}

}  // namespace

SceneBuilder PrepareFirstRoute(const TownPtr& town) {
    return [town](Scene& scene) {
        if (!IsNewPlayer() || town->layout.chain.size() < 2) return;
        const Pose spawn = town->network.spawn;
        auto& ground = scene.Create("PracticeGround", spawn.position, spawn.rotation).Add<PracticeGround>();
        ground.waiting = {AddTrigger(scene, *town)};
    };
}

}  // namespace busline
