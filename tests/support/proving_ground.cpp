/*
 * Builds the boxes, ground and vehicles that physics tests run on. Blocks, ground and crates go
 * through AddBlock, while the cart is put together from its own body, box and wheels. AddGround
 * takes its tilt from OnGround, so a body posed for the same gradient stands flush on the slab.
 */
#include "support/proving_ground.h"

namespace busline {

BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation) {
    SceneObject& block = CreateObject("Block");
    block.SetPose({center, rotation});
    return block.Add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
}

// The angle is the arctangent of the gradient, so 0.1 gives about 5.7 degrees. The minus sign
// makes the slope rise towards positive z.
Pose OnGround(float gradient) { return {Vec3{0}, Euler(-std::atan(gradient) * kRadToDeg, 0, 0)}; }

BoxCollider& AddGround(float gradient) {
    const Pose top = OnGround(gradient);
    // The slab is 2 thick, so its centre lies 1 below the origin along the tilted normal, which
    // keeps the top face on the origin at any gradient.
    BoxCollider& ground = AddBlock(top.TransformPoint({0, -1, 0}), {4000, 2, 4000}, top.rotation);
    ground.Owner().SetLayer(Layer::Ground);
    return ground;
}

RigidBody& AddCrate(Vec3 center) { return AddBlock(center, Vec3{1}).Owner().Add<RigidBody>(); }

RigidBody& AddCart(const Pose& pose) {
    const auto build = [](SceneObject& cart) {
        RigidBody& body = cart.Add<RigidBody>();
        body.SetMass(1200);
        body.SetCenterOfMass({0, 0.45f, 0.2f});
        BoxCollider& box = cart.Add<BoxCollider>();
        // The box spans heights 0.3 to 1.4, and the wheels reach from 0.6 down to 0, so the cart's
        // pose lies at road level.
        box.center = {0, 0.85f, 0};
        box.size = {1.7f, 1.1f, 4};
        // Depth is the outer loop, so both wheels at z 1.3 are created before the rear pair.
        for (const float z : {1.3f, -1.3f}) {
            for (const float x : {-0.75f, 0.75f})
                cart.AddChild("Wheel", {x, 0.3f, z}).Add<WheelCollider>().radius = 0.3f;
        }
    };
    return *Instantiate(build, pose).Get<RigidBody>();
}

}  // namespace busline
