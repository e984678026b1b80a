#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "kits/traffic/driving_rules.h"
#include "kits/traffic/waypoints_container.h"

namespace busline::Civis {

/// A trigger of this name on this layer holds the cars that come up to it.
inline constexpr const char* kStopName = "Stop";
inline constexpr Layer kStopLineLayer = Layer::IgnoreRaycast;

/// What a car knows of the spawner that made it.
class TrafficSpawner : public Component {
public:
    int nVehicles = 0;
};

/// A four-wheeled car that drives the lanes by itself: it keeps its distance, signals, takes its turn at junctions,
/// gives way to the player's vehicle, and leaves once it is far away or stuck.
class TrafficCar : public Component {
public:
    enum class StatusCar {
        transitingNormally,
        waitingForAnotherVehicleToPass,
        stoppedAtTrafficLights,
        bloked,
        Undefined,
        crashed,
    };

    struct CarSetting {
        Ref<SceneObject> carSteer;  ///< Turns about its z axis with the steering.
        float springs = 25000;
        float dampers = 1500;
        float carPower = 120;
        float brakePower = 8;
        float limitSpeed = 30;  ///< km/h.
        float maxSteerAngle = 40;
        float curveAdjustment = 0;  ///< Moves the steering reference point forward by half this many metres.
    };

    struct CarWheelsTransform {
        Ref<SceneObject> frontRight;
        Ref<SceneObject> frontLeft;
        Ref<SceneObject> backRight;
        Ref<SceneObject> backLeft;
        Ref<SceneObject> backRight2;  ///< Optional twins that turn with the rear wheels.
        Ref<SceneObject> backLeft2;
    };

    CarSetting carSetting;
    CarWheelsTransform wheelsTransforms;
    std::vector<Ref<SceneObject>> wheel;  ///< The front ones, then rear right and rear left.
    std::vector<Ref<WheelCollider>> wCollider;
    Vec3 shiftCentre{0, -0.05f, 0};  ///< The centre of mass.
    Ref<SceneObject> BreakLight;
    Ref<SceneObject> LightLeft;
    Ref<SceneObject> LightRight;
    Ref<SceneObject> mRayC1;  ///< Where the left and right obstacle rays start.
    Ref<SceneObject> mRayC2;
    Ref<SceneObject> myReference;  ///< The point that is steered to the nodes.

    Ref<SceneObject> atualWay;
    Ref<CivisWaypointsContainer> atualWayScript;
    int sideAtual = 0;
    int currentNode = 0;  ///< The one being driven to; 0 while crossing a junction.

    Ref<SceneObject> player;
    Ref<TrafficSpawner> tSystem;
    float distanceToSelfDestroy = 0;

    StatusCar status = StatusCar::transitingNormally;
    Ref<SceneObject> myOldWay;
    Ref<CivisWaypointsContainer> myOldWayScript;
    int myOldSideAtual = 0;
    bool nodeSteerCarefully = false;  ///< It is turning across the oncoming traffic.
    bool hasRightOfWay = false;       ///< Over the junction that it is crossing.

    /// Makes a vehicle of an object that has a `BoxCollider` and wheel models named "FR", "FL", "BR" and "BL".
    void Configure();
    void Init();

    /// Starts the removal check, given the player and the spawner.
    void ActivateSelfDestructWhenAwayFromThePlayer();
    /// The same, except that a car which is far away and unseen leaves at once.
    void SelfDestructWhenAwayFromThePlayerInit();
    /// Takes the car off the road and off the spawner's count.
    void Remove();

    float GetSpeed() const { return speed; }
    /// It is reversing to make room for the player's vehicle, or for a car that does.
    bool IsBackingOff() const { return isBackingOff; }
    /// It would reverse for them, if nothing stood behind it.
    bool IsMakingRoom() const { return isMakingRoom; }
    /// It is passing the player's vehicle in the other lane.
    bool IsGoingRound() const { return !detour.empty(); }
    float SecondsStanding() const;
    /// What the obstacle rays last met.
    SceneObject* GetBehind() const { return behind; }
    Vec3 GetNodePosition() const { return atualWayScript->Node(sideAtual, currentNode); }
    /// It is still heading into the junction, ahead of a turn across the traffic.
    bool Get_avanceNode() const { return currentNode == 0 && nodeSteerCarefully && avanceNode; }
    /// From the end of the lane that it left to the entry of its present one.
    Chord WayAcrossJunction() const;

protected:
    /// The wheels that it runs on, and what the log says when one is missing.
    struct Chassis {
        std::vector<Ref<SceneObject>> wheels;
        const char* missingAtStart;
        const char* missingAtSetUp;
    };

private:
    virtual Chassis GetChassis() const;

    void OnStart() override;
    void OnPhysicsStep() override;

    bool TakeWheels();
    SceneObject* GetTransformWheel(std::string_view name) const;
    void SetWheelComponent(size_t index);
    void PlaceRayOrigins();
    SceneObject& ChildOrNew(const char* name, Vec3 position) const;

    void MoveCar();
    void Blink();
    void Steer();
    void Think();
    void WorkWheels();
    Vec3 ReferencePoint() const;

    void DefineNewPath();
    void VerificaPoints();
    void EnterJunction();
    void LeaveJunction();
    bool MayCrossJunction();
    bool CheckBookAllPathOptions(const CivisWaypointsContainer& way, int side) const;
    bool BookAllPathOptions(const CivisWaypointsContainer& way, int side, bool book);

    const std::vector<LaneSide>& NextWays() const { return atualWayScript->nextWay[sideAtual]; }
    Vec3 GetNodeNextWay(int way, int node) const;
    int TestWay() const;
    bool CheckStoped(int way) const;
    bool NeedsCarefulCrossing(int way) const;
    float VerifyTraffic(int way, float length) const;

    float FixedRaycasts();
    void NoteWhatHoldsIt(const SceneObject& obstacle);
    float SpeedForRoadAhead() const;
    bool IsPlayerCrossing() const;
    void WatchForBackingOff();
    bool IsClearBehind() const;
    bool TryGoingRound(const Collider& vehicle, float gap);
    void RejoinLane();

    void SelfDestructWhenAwayFromThePlayer();
    bool InTheFieldOfVision() const;
    float DistanceFromPlayer() const { return Distance(player->Position(), Owner().Position()); }

    Ref<RigidBody> myRigidbody;
    bool isDriving = false;
    int countWays = 0;
    float distanceToNode = 0;
    std::optional<Vec3> avanceNode;  ///< Steered to ahead of the node.
    Ref<SceneObject> behind;

    float speed = 0;
    float allowedSpeed = 0;  ///< The limit, or less for what lies ahead.
    float steer = 0;
    float brake = 0;
    float brake2 = 0;      ///< Held at a junction.
    float timeStoped = 0;  ///< When it last moved.
    int iRC = 0;           ///< Steps since it last looked about.

    bool lightDirection = false;  ///< It has both indicators.
    Turn signalled = Turn::None;
    bool toSignal = false;
    int countTimeToSignal = 0;

    bool isBackingOff = false;
    bool isMakingRoom = false;
    std::vector<Vec3> detour;  ///< Steered to in turn, round the player's vehicle.
    float crowdedSince = 0;    ///< When it last stood clear of the player's vehicle.

    RoutineHandle removalCheck;
    int countC = 0;  ///< Checks in a row that found it far away and unseen.
};

}  // namespace busline::Civis
