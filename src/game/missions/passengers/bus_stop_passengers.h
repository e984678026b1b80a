#pragma once

#include "engine/core/core.h"

namespace busline {

class BusStopPassengers;
class PassengerBoardingController;

/// Where passengers walk to, on the bus.
inline constexpr const char* kDoorTag = "door";
/// Where people appear at a stop.
inline constexpr const char* kStopPeopleTag = "BusStopPeople";
/// A stop's child that marks the place of the door.
inline constexpr const char* kDoorTargetName = "BusDoorTarget";

/// Says which stop a spawned person belongs to. This number has nothing to do with `BusStop::stopId`.
class PassengerSpawnPoint : public Component {
public:
    int stopId = 1;
    Ref<BusStopPassengers> ownerStop;
};

/// The queue of one stop. It takes only those who stand on its platform, within its reach, and come from its stop id.
class BusStopPassengers : public Component {
public:
    Ref<SceneObject> doorTarget;
    Ref<SceneObject> platformRoot;  ///< When set, a passenger must be on or under it.
    bool autoRegisterChildren = true;
    std::vector<int> allowedStopIds{1};  ///< Empty accepts all.
    Ref<SceneObject> captureCenter;      ///< The stop itself when empty.
    float captureRadius = 12;            ///< 0 or less accepts any distance.
    bool autoFindDoorByTag = true;
    std::string doorTag = kDoorTag;
    float doorSearchRadius = 25;

    /// The enabled ones.
    static inline Static<std::vector<Ref<BusStopPassengers>>> AllStops;

    /// On the stop or under it, switched on or not.
    static BusStopPassengers* Of(const SceneObject& stop);
    /// The nearest that is on or above a collider within `radius`.
    static BusStopPassengers* NearestByCollider(Vec3 place, float radius, LayerMask layers);
    /// Registers with the nearest stop that accepts the id and reaches the position.
    static bool TryRegisterByStopId(PassengerBoardingController* passenger, int stopId, Vec3 position);

    const std::vector<Ref<PassengerBoardingController>>& Passengers() const { return passengers; }
    /// True when the passenger is in the queue afterwards.
    bool RegisterPassenger(PassengerBoardingController* passenger);
    bool TryRegisterSpawnedPassenger(PassengerBoardingController* passenger, PassengerSpawnPoint* spawn);
    void UnregisterPassenger(PassengerBoardingController* passenger);
    void ForceUnregisterAll();
    void ScanAndRegisterChildren();
    /// Unlike the other scan, this one takes a refused passenger's stop away.
    void ScanAndRegisterChildren_Unfiltered();
    /// Sends everyone to the door and empties the queue.
    void StartBoardingAll();

    void EnsureDoorTarget();
    SceneObject* FindNearestDoorByTag() const;
    bool IsOnMyPlatform(const SceneObject* object) const;
    bool IsWithinCapture(const SceneObject& object) const;
    bool AcceptsStopId(int stopId) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec3 CaptureCenter() const { return (captureCenter ? *captureCenter : Owner()).Position(); }
    bool StandsHere(const PassengerBoardingController& passenger) const;
    bool Admits(const PassengerBoardingController& passenger) const;
    void DropStrays();

    std::vector<Ref<PassengerBoardingController>> passengers;
};

}  // namespace busline
