/*
 * Prepares the part of a new player's first route that leads back to the menu. PrepareFirstRoute
 * returns a builder that sets a practice ground at the town's spawn and gives it a trigger placed
 * shortly before the second stop of the chain. AddTrigger builds that trigger along with a card
 * about the first passengers and a farewell banner, both hidden at first. Reaching the trigger
 * plays the banner's entrance.
 */
#include "game/effects/motion.h"
#include "game/menus/onboarding/first_pickup.h"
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

/// Under the top row and the route's notices, while the controls are away.
SceneObject& AddFirstPassengers(SceneObject& canvas) {
    auto card = ui::Panel(canvas, {.size = {880, 0}, .padding = ui::kGap, .gap = 16})
                    .Named("FirstPassengers")
                    .At(ui::kCenter, {0, 120})
                    .Hidden();
    auto title = ui::Row(card, {.gap = 16});
    ui::Icon(title, "directions_bus", 48, ui::kGold);
    ui::Title(title, "FIRST_PASSENGERS").Tint(ui::kGold).OneLine();
    ui::Body(card, "FIRST_PASSENGERS_HINT");
    return card;
}

// The node is the part that is hidden and animated, so the pill and the banner under it appear and
// move as one.
SceneObject& AddFarewell(SceneObject& canvas) {
    auto farewell = ui::Node(canvas, "Farewell").At(ui::kTop, {0, 264}).Hidden();
    auto words = ui::Pill(farewell).Height(80).At(ui::kCenter, {0, -128});
    ui::Icon(words, "card_giftcard", 48, ui::kGold);
    ui::Body(words, "FAREWELL_BODY").Bold().OneLine();
    celebration::Headline(celebration::Banner(farewell, "banner_blue", 880), "FAREWELL_TITLE");
    return farewell;
}

SceneObject& AddTrigger(Scene& scene, const Town& town) {
    auto canvas = ui::Canvas(scene, "Farewell Canvas", onboarding::kSortOrder);
    // The canvas lies over the driving controls, so it must let touches through to them.
    canvas->receivesTouches = false;

    // Finds a stop's pose by its place in the chain, going through its name. There is no range
    // check here; the builder below makes sure that places 0 and 1 exist.
    const auto stop = [&](size_t place) { return town.network.StopNamed(town.layout.chain[place]).pose; };
    const art::Path route = town.network.Drive(stop(0), stop(1));
    // Counts back from the end of the route: with a length of 500 the trigger stands at 500 - 72 =
    // 428.
    const Pose pose = route.PoseAt(route.Length() - kBeforeLastStop);

    // Takes the rotation of the route as well as its position, so the box is turned to suit the
    // road at that point.
    SceneObject& object = scene.Create("FirstTimeOnboardingTrigger", pose.position, pose.rotation);
    AddTriggerAround(object, kVolume);
    SceneObject& farewell = AddFarewell(canvas);
    auto& trigger = object.Add<FirstTimeOnboardingTrigger>();
    trigger.Reached.Add(&farewell, [&farewell] { Play(kFarewellPop, &farewell); });
    // The trigger and the animator below hold the same card, so a replacement has to be set in
    // both.
    trigger.passengersObject = AddFirstPassengers(canvas);
    object.Add<CardAnimator>().card = trigger.passengersObject;
    object.Add<FirstPickupCue>().trigger = trigger;
    return object;
}

}  // namespace

SceneBuilder PrepareFirstRoute(const TownPtr& town) {
    // Captures the pointer by value, since the builder runs after this function has returned and
    // its argument may be gone by then. Whether the player is new is also asked at that later
    // time.
    return [town](Scene& scene) {
        // AddTrigger reads the first two stops of the chain, so a town with fewer gets neither
        // trigger nor practice ground.
        if (!IsNewPlayer() || town->layout.chain.size() < 2) return;
        const Pose spawn = town->network.spawn;
        auto& ground = scene.Create("PracticeGround", spawn.position, spawn.rotation).Add<PracticeGround>();
        ground.waiting = {AddTrigger(scene, *town)};
    };
}

}  // namespace busline
