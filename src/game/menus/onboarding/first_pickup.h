#pragma once

#include "engine/render/animator.h"
#include "game/menus/onboarding/first_time_onboarding_trigger.h"

namespace busline {

class MissionManager;

/// Plays the onboarding trigger's passenger scene once a new player has taken on the first passengers, the first
/// thing that the lessons send them to do. The career and the player's controls are found by their tags.
class FirstPickupCue : public Component {
public:
    Ref<FirstTimeOnboardingTrigger> trigger;

private:
    void OnFrame() override;

    Ref<MissionManager> mission;
    bool wasBoarding = false;
};

/// Pops a card in when the scene asks for "Play".
class CardAnimator : public Animator {
public:
    Ref<SceneObject> card;

    void SetTrigger(std::string_view name) override;
};

}  // namespace busline
