#pragma once

#include "game/missions/passengers/bus_stop_passengers.h"
#include "game/missions/passengers/person_animator.h"

namespace busline {

/// A person who waits at a stop, walks to the bus's door when boarding starts, and is removed there.
class PassengerBoardingController : public Component {
public:
    Ref<PersonAnimator> animator;  ///< Its own when empty.
    std::string walkBoolName = kCanWalkFlag;
    float walkSpeed = 1.5f;
    /// It must lie at about the height of the feet: the walk is level, but the distance left counts height too.
    Ref<SceneObject> doorTarget;
    Ref<BusStopPassengers> busStopOwner;
    Ref<BusStopPassengers> explicitStop;
    float stopSearchRadius = 30;
    LayerMask stopLayer = LayerMask::All();
    float climbHeight = 0.2f;
    float climbForward = 0.2f;
    float climbDuration = 0.4f;
    bool autoFindDoorByTag = true;
    std::string doorTag = kDoorTag;
    float doorSearchRadius = 25;

    bool IsBoarding() const { return isBoarding; }
    /// -1 for someone who came from no spawn point.
    int OriginStopId() const { return originStopId; }
    PassengerSpawnPoint* OriginSpawn() const { return originSpawn; }

    /// Takes over the door target that the stop has now.
    void AssignStop(BusStopPassengers* stop);
    void SetOrigin(PassengerSpawnPoint* spawn);
    void Initialize(BusStopPassengers* stop, SceneObject* door);
    void InitializeFromSpawn(PassengerSpawnPoint* spawn);
    void StartBoarding();
    /// Called off by a bus that leaves without it: it walks back to where it waited, and waits there again.
    void TurnBack();
    /// Turns back everyone who is walking to a door of this bus.
    static void TurnBackAllHeadingFor(const SceneObject& bus);
    bool IsHeadingFor(const SceneObject& bus) const;
    SceneObject* FindNearestDoorByTag() const;
    /// A hop up and along the world's z, after which the person is removed.
    Routine ClimbIntoBus();

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine WalkToDoor();
    Routine WalkBack(Vec3 place);
    /// One step of a level walk; false once it is there.
    bool StepToward(Vec3 place);
    void SetWalking(bool isWalking);
    Routine VanishAfter(float seconds);

    bool isBoarding = false;
    Vec3 waitingPlace{0};
    RoutineHandle walk;
    int originStopId = -1;
    Ref<PassengerSpawnPoint> originSpawn;
};

}  // namespace busline
