#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace busline {

class ColliderProxy;
class PhysicsWorld;

/// A rigid body as the physics knows it. Bullet's body stands at the centre of mass, not at the object.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& component);

    /// Nothing unless the body is enabled.
    static BodyProxy* Of(const RigidBody* body) { return body && body->proxy->world ? body->proxy.get() : nullptr; }

    static std::vector<WheelCollider*>& WheelsOf(const RigidBody& body) { return body.proxy->wheels; }

    SceneObject& Owner() const { return component.Owner(); }

    void Enter(PhysicsWorld& newWorld);
    void Leave();
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void NoteMoved();
    void NoteReshaped() { isReshaped = true; }

    void FollowObjectIfMoved();
    /// Takes in whatever was changed by hand.
    void CatchUp();
    /// The same, after the colliders have caught up too: for reading the body between steps.
    BodyProxy& Fresh();
    void BeginStep();
    void EndStep();
    /// Stands the object between the last two steps; 1 is the true pose.
    void PlaceObject(float blend);

    RigidBody& component;
    btCompoundShape compound{false};
    btRigidBody rigid;
    std::vector<ColliderProxy*> colliders;
    std::vector<WheelCollider*> wheels;

    float mass = 1;
    bool isKinematic = false;
    std::optional<Vec3> chosenCenter;
    std::optional<Vec3> chosenInertia;
    Vec3 center{0};
    Vec3 inertia{1};
    Vec3 velocityBeforeStep{0};

private:
    void Reshape();
    void WeighShape();
    void UnbindColliders() const;
    btTransform CenterTransform() const { return ToBullet(current * Pose{center}); }

    PhysicsWorld* world = nullptr;
    std::vector<std::shared_ptr<Shape>> shapesInUse;  ///< The compound's children may outlive their colliders.
    Bounds solidBounds{Vec3{-0.5f}, Vec3{0.5f}};
    Pose previous;
    Pose current;
    bool isReshaped = true;
    bool wasMovedByHand = true;
};

}  // namespace busline
