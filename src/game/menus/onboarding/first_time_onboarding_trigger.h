#pragma once

#include "engine/core/core.h"

namespace busline {

/// A trigger volume on the first route, which ends a new player's first drive and leads to the menu.
class FirstTimeOnboardingTrigger : public Component {
public:
    /// The first gives way to the second during `PlayAfterMission`.
    Ref<SceneObject> playerController;
    Ref<SceneObject> passengersObject;
    bool triggered = false;

    /// The bus has driven in, and the menu follows in a few seconds.
    Event<> Reached;

    /// A short scene with the passengers, played by the `Animator` on this object.
    Routine PlayAfterMission();

private:
    void OnTriggerEnter(Collider& other) override;
    Routine HandleOnboarding();
};

}  // namespace busline
