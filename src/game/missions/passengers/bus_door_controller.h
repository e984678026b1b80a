#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "game/missions/passengers/bus_stop_passengers.h"

namespace busline {

/// Swings the bus's door leaves, and calls the waiting passengers once they are open.
class BusDoorController : public Component {
public:
    /// The first two turn by -90 degrees and the others by 90. Any may be missing.
    std::array<Ref<SceneObject>, 4> doors;
    float animationTime = 1;
    Ref<BusStopPassengers> stop;  ///< The nearest one when empty.
    float autoFindRadius = 30;
    LayerMask stopLayer = LayerMask::All();
    bool triggerAfterAnim = true;  ///< Off: the passengers set out as the doors begin to open.
    Ref<AudioSource> audioSource;
    ClipPtr openSound;
    ClipPtr closeSound;

    /// Open or opening.
    bool DoorsOpen() const { return doorsOpen; }
    void OpenAllDoors();
    void CloseAllDoors();
    /// Opens shut doors for whoever is walking to them, and shuts them behind the last.
    void LetWalkersIn();
    /// Shuts the doors if they are open only for walkers.
    void LeaveWalkersBehind();
    BusStopPassengers* FindNearestStop() const;

private:
    void OnStart() override;
    Routine AnimateDoors(bool open);
    Routine CloseBehindWalkers();
    void InvokeBoardingIfReady();

    std::array<Quat, 4> closedRotations{};
    bool doorsOpen = false;
    bool boardingInvoked = false;
    RoutineHandle swing;
    RoutineHandle waitForWalkers;
};

}  // namespace busline
