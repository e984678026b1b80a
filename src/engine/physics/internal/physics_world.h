#pragma once

#include <array>
#include <map>

#include "engine/core/engine.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/wheel_solver.h"

namespace busline {

/// Steps the bodies, stands their objects where they belong and tells components of contacts.
class PhysicsWorld final : public System {
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, const PhysicsWorld& world)
            : btCollisionDispatcher(&configuration), world(world) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

    private:
        const PhysicsWorld& world;
    };

    /// The usual pools would hold megabytes for contacts that a town never has; any beyond them come from the heap.
    static btDefaultCollisionConstructionInfo SmallPools();

    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{configuration, *this};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;

public:
    PhysicsWorld();

    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadPhase, &solver, &configuration};
    ColliderIndex index{dynamics};
    std::vector<BodyProxy*> bodies;
    std::vector<Ref<ColliderProxy>> staleColliders;

    uint64_t NextSerial() { return ++lastSerial; }
    /// True while it is the physics, not the game, that moves objects.
    bool IsPlacingBodies() const { return isPlacingBodies; }
    void CatchUpColliders();

    /// Scenery joins the broad phase only, which keeps it off the lists that Bullet walks at every step.
    void PlaceScenery(btCollisionObject& object, const btDbvtVolume& volume);
    void RemoveScenery(btCollisionObject& object);

    LayerMask CollidesWith(Layer layer) const { return ~ignoredLayers[static_cast<size_t>(layer)]; }
    void SetLayersCollide(Layer a, Layer b, bool collide);

private:
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    /// By the colliders' serials, so that callbacks come in the same order on every run.
    using Pairs = std::map<std::pair<uint64_t, uint64_t>, Pair>;

    void ShowTruePoses() { PlaceBodies(1); }
    void Interpolate();
    void Step();
    void PlaceBodies(float blend);
    void ReportCollisions();
    void ReportTriggers();

    template <class Argument>
    static void Tell(Collider& collider, void (Component::*callback)(Argument&),
                     std::type_identity_t<Argument>& argument);

    WheelSolver wheelSolver{*this};
    std::array<LayerMask, kLayerCount> ignoredLayers{};
    Pairs touching;
    Pairs overlapping;
    uint64_t lastSerial = 0;
    bool isPlacingBodies = false;
    bool hasLostScenery = false;
};

}  // namespace busline
