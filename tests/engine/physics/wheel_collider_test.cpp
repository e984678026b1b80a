/*
 * Drives carts and a three-wheeler on wheel colliders and compares their motion with figures
 * worked out by hand. Tests set motor, brake and steering values on the wheels, run the engine for
 * some seconds and read the body's speed, place or turn. These settings stay in force until they
 * are set again, so a later brake works against a motor that is still on.
 */
#include <gtest/gtest.h>

#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

std::vector<WheelCollider*> WheelsOf(const RigidBody& body) { return body.Owner().GetAllInChildren<WheelCollider>(); }

// Sets the same torque on each wheel under the body; zero releases them.
void Brake(const RigidBody& body, float torque) {
    for (WheelCollider* wheel : WheelsOf(body)) wheel->brakeTorque = torque;
}

TEST(WheelCollider, ABrakedCartStandsDeadStillAtItsRideHeightAndRollsWhenReleased) {
    for (const float gradient : {0.0f, 0.25f}) {
        SCOPED_TRACE(gradient);
        TestEngine engine;
        AddGround(gradient);
        const RigidBody& cart = AddCart(OnGround(gradient) * Pose{{0, 0.5f, 0}, Yaw(30)});
        Brake(cart, 1000);
        engine.Run(4);
        const Vec3 parked = cart.Owner().Position();
        // The ground passes through the origin, so the dot product with its normal is the height
        // above it, on a slope as well.
        EXPECT_NEAR(Dot(parked, OnGround(gradient).rotation * kUp), 0, 0.01f);
        engine.Run(30);
        EXPECT_LT(Distance(cart.Owner().Position(), parked), 0.002f);

        Brake(cart, 0);
        engine.Run(2);
        // On the 0.25 slope this is 3.9 m/s after two seconds, less than the 4.8 of a frictionless
        // slide straight down.
        EXPECT_NEAR(Length(cart.Velocity()), gradient * 15.5f, 0.3f);
    }
}

TEST(WheelCollider, TorqueDrivesItAndLockedWheelsSlideAtTheGroundsGrip) {
    TestEngine engine;
    AddGround().grip = 0.5f;
    const RigidBody& cart = AddCart({});
    for (WheelCollider* wheel : WheelsOf(cart)) wheel->motorTorque = 186;
    engine.Run(10);
    EXPECT_NEAR(cart.Velocity().z, 20, 0.2f);
    EXPECT_NEAR(WheelsOf(cart)[0]->Rpm(), 20 / (2 * kPi * 0.3f) * 60, 10);

    Brake(cart, 1e6f);
    engine.Run(2);
    // Locked wheels slow the cart by grip times gravity: 0.5 x 9.81 for two seconds takes off 9.81
    // m/s.
    EXPECT_NEAR(cart.Velocity().z, 20 - 9.81f, 0.4f);
    EXPECT_LT(WheelsOf(cart)[0]->GroundContact()->forwardSlip, -0.9f);
}

TEST(WheelCollider, AHeavyThreeWheelerOnShortSoftSpringsTurnsRightAndStops) {
    TestEngine engine;
    AddGround();
    SceneObject& trike = CreateObject("Trike");
    RigidBody& body = trike.Add<RigidBody>();
    body.SetMass(4000);
    body.SetCenterOfMass({0, 0, -0.2f});
    trike.Add<BoxCollider>([](BoxCollider& box) {
        box.center = {0, 1, 0};
        box.size = {1.3f, 1.5f, 2.6f};
    });
    for (const Vec3 hub : {Vec3{0, 0.25f, 1.1f}, Vec3{0.6f, 0.25f, -0.85f}, Vec3{-0.6f, 0.25f, -0.85f}}) {
        trike.AddChild("Wheel", hub).Add<WheelCollider>([](WheelCollider& wheel) {
            wheel.radius = 0.25f;
            wheel.mass = 2000;
            wheel.suspensionDistance = 0.05f;
            // If this is newtons per metre, a third of the weight, some 13,000 N, would need about
            // half a metre of travel. Only 0.05 is there, so the suspension runs to its end.
            wheel.spring = 25000;
            wheel.damper = 1500;
        });
    }
    // The front wheel is first because it was the first child added.
    WheelCollider& front = *WheelsOf(body)[0];
    front.motorTorque = 1800;
    front.steerAngle = 10;
    engine.Run(5);
    EXPECT_NEAR(Length(body.Velocity()), 5, 0.4f);
    // Speed over turning rate is the radius of the turn. The axles are 1.1 + 0.85 = 1.95 metres
    // apart, which at 10 degrees gives about 11 metres.
    EXPECT_NEAR(Length(body.Velocity()) / body.AngularVelocity().y, 1.95f / std::tan(10 * kDegToRad), 1);
    EXPECT_GT(trike.Position().x, 1);
    EXPECT_LT(Angle(trike.Up(), kUp), 1);

    Brake(body, 4000);
    engine.Run(4);
    EXPECT_LT(Length(body.Velocity()), 1e-3f);
}

}  // namespace
}  // namespace busline
