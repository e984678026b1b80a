/*
 * Runs two sequences that share the `triggered` flag: the way to the menu after a new player
 * drives in, and the passenger scene of `PlayAfterMission`. While one holds the flag the other
 * cannot begin. The passenger scene releases it at the end, but the way to the menu keeps it.
 */
#include "game/menus/onboarding/first_time_onboarding_trigger.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "game/bus/player_tag.h"
#include "game/menus/onboarding/first_run.h"
#include "game/shell/scene_names.h"

namespace busline {
namespace {

constexpr float kLastStretchTime = 5;
constexpr float kSlowLoadTime = 10;
constexpr float kPassengerSceneTime = 5;

}  // namespace

void FirstTimeOnboardingTrigger::OnTriggerEnter(Collider& other) {
    Log::Info("Trigger entered by: {}", other.Owner().Name());
    if (triggered || !IsNewPlayer() || !other.Owner().HasTag(kPlayerTag)) return;
    // Set at once, so that further colliders of the same bus do not start a second load.
    triggered = true;
    Start(HandleOnboarding());
    Reached.Raise();
}

Routine FirstTimeOnboardingTrigger::HandleOnboarding() {
    Log::Info("[FirstTimeOnboardingTrigger] HandleOnboarding start. timeScale={}", Time::Scale());
    if (Time::Scale() == 0) {
        Log::Warning("[FirstTimeOnboardingTrigger] timeScale is 0. Forcing to 1 so onboarding can continue.");
        Time::SetScale(1);
    }
    // Counted in real time, so it takes 5 s at any time scale.
    co_await RealSeconds(kLastStretchTime);

    // Saved before the load begins, so the menu scene finds the flag set.
    kFromIntro.SetAndSave(1);
    Log::Info("[FirstTimeOnboardingTrigger] Flags saved. Loading '{}'…", kMenuScene);
    const std::optional<SceneLoad> load = Scenes::LoadAsync(kMenuScene);
    if (!load) co_return Log::Error("[FirstTimeOnboardingTrigger] Could not start loading '{}'.", kMenuScene);

    for (float reportedAt = Time::RealNow(); !load->IsDone();) {
        if (Time::RealNow() - reportedAt > kSlowLoadTime) {
            Log::Warning("[FirstTimeOnboardingTrigger] Loading '{}' taking unusually long… progress={}", kMenuScene,
                         load->Progress());
            // Restarting the count repeats the warning about every 10 s instead of every frame.
            reportedAt = Time::RealNow();
        }
        co_await NextFrame();
    }
    Log::Info("[FirstTimeOnboardingTrigger] '{}' loaded.", kMenuScene);
}

Routine FirstTimeOnboardingTrigger::PlayAfterMission() {
    if (std::exchange(triggered, true)) co_return;
    SetActive(playerController, false);
    SetActive(passengersObject, true);
    // Runs when `scene` goes out of scope, after the wait below: it gives the controls back and
    // frees the trigger for the drive to the menu.
    const Hold scene([this] {
        SetActive(passengersObject, false);
        SetActive(playerController, true);
        triggered = false;
    });
    if (Animator* animator = Owner().Get<Animator>()) animator->SetTrigger("Play");
    // Game time, so a pause lengthens the scene. It lasts as long even without an `Animator`.
    co_await Seconds(kPassengerSceneTime);
}

}  // namespace busline
