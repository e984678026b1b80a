#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/bus/player_tag.h"
#include "game/shell/placement/spawn_point.h"

namespace busline {

/// At every scene load, warps the bus to a spawn point in a way that the physics and the cameras survive.
class BusSpawnManager : public Component {
public:
    ObjectTemplate busPrefab;
    std::string busTag = kPlayerTag;
    bool instantiateIfMissing = true;
    std::string desiredTagHint;
    bool readFromPlayerPrefs = true;  ///< The saved "DesiredSpawnTag" goes before `desiredTagHint`.
    bool alignToGround = true;
    float dropHeight = 0.25f;  ///< The ground is looked for from this far above the spawn point.
    float rayDistance = 5;
    float settleTime = 0.05f;
    bool avoidInitialOverlap = true;
    float spawnClearRadius = 0.6f;
    LayerMask obstacleMask = LayerMask::All();

    void FindOrCreateBus();
    Routine StableWarpRoutine();
    void ToggleBusColliders(bool enabled);
    /// The origin, or the first free spot on two small rings around it; the origin again when there is none.
    static Vec3 FindClearNearbyPosition(Vec3 origin, float radius, LayerMask mask);
    /// The first with that hint, else the first of all.
    static SpawnPoint* PickSpawnPoint(std::string_view tagFilter);

private:
    void OnCreate() override;
    void OnDisable() override { ReleaseBus(); }
    void HandleSceneLoaded();
    void CollectColliders();
    Vec3 Grounded(Vec3 position) const;
    void HoldBus();
    void MoveBus(const Pose& pose);
    void ReleaseBus();

    Ref<SceneObject> busTr;
    Ref<RigidBody> busRb;
    std::vector<Ref<Collider>> busCols;
    Vec3 lastBusPos{0};
    RoutineHandle warp;
    /// What the bus had before it was held; nothing while it is free.
    std::optional<CollisionDetection> heldDetection;
};

}  // namespace busline
