#include "bench.h"
#include "engine/physics/physics.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline::bench {
namespace {

constexpr int kBuildingRows = 70;
constexpr int kVehicles = 50;
constexpr float kLaneSpacing = 12;

/// Fifty vehicles, each looking ahead with two rays, among 4,900 buildings. Every frame holds one physics step.
void DriveAmongBuildings(float seconds) {
    TestEngine engine;
    engine.frameTime = Time::PhysicsStep();
    AddGround();
    for (int i = 0; i < kBuildingRows * kBuildingRows; ++i) {
        AddBlock(Vec3{i % kBuildingRows + 0.5f, 0, i / kBuildingRows} * kLaneSpacing, {6, 20, 10});
    }
    std::vector<RigidBody*> vehicles;
    for (int lane = 0; lane < kVehicles; ++lane) {
        vehicles.push_back(&AddCart({Vec3{lane, 0, 0} * kLaneSpacing}));
        vehicles.back()->SetVelocity(kForward * 10.0f);
    }

    std::vector<double> frames;
    while (Time::Now() < seconds) {
        frames.push_back(Milliseconds([&] {
            engine.Step();
            for (const RigidBody* vehicle : vehicles) {
                const SceneObject& object = vehicle->Owner();
                for (const float x : {-0.6f, 0.6f})
                    Physics::Raycast(object.TransformPoint({x, 0.6f, 2.1f}), object.Forward(), 12);
            }
        }));
    }
    Report("median-ms", Percentile(frames, 50));
    Report("p99-ms", Percentile(frames, 99));
}

const Scenario kPhysics{"physics", DriveAmongBuildings};

}  // namespace
}  // namespace busline::bench
