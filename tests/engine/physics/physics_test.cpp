/*
 * Builds small scenes of blocks, crates and trigger zones and checks what queries, contacts and
 * moving bodies report. Each test makes its TestEngine before any object, then runs it for a while
 * and reads positions or logs. Some queries follow a change directly, with no step between,
 * because they must see the scene as it stands. ContactLog turns the trigger and collision
 * callbacks into a list that tests can compare.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/tools/mesh_builder.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;

// Records what its object is told, in order. Stays are counted apart from the list because they
// repeat for as long as the contact lasts.
class ContactLog : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 approach{0};
    // Does nothing by default, so OnTriggerEnter can call it without checking.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override {
        heard.emplace_back("enter");
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { heard.emplace_back("exit"); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.emplace_back("hit");
        approach = collision.relativeVelocity;
    }
};

// The log sits on the zone's own object, so it hears what enters the zone, not what the visitor
// hears.
ContactLog& AddZone(Vec3 center, Vec3 size) {
    BoxCollider& zone = AddBlock(center, size);
    zone.isTrigger = true;
    return zone.Owner().Add<ContactLog>();
}

// Each shape is built so that its top lies at height 1 above the object's origin, and the scale is
// therefore also the expected surface height.
TEST(Physics, RaysAndSpheresMeetEveryShapeAtItsScaledSurface) {
    const std::pair<const char*, ObjectTemplate> shapes[] = {
        {"box", [](SceneObject& o) { o.Add<BoxCollider>().center = {0, 0.5f, 0}; }},
        {"sphere", [](SceneObject& o) { o.Add<SphereCollider>().radius = 1; }},
        {"capsule", [](SceneObject& o) { o.Add<CapsuleCollider>(); }},
        {"mesh", [](SceneObject& o) { o.Add<MeshCollider>().mesh = art::MeshBuilder{}.Box(Vec3{0}, Vec3{2}).Build(); }},
        {"height field",
         [](SceneObject& o) {
             // With points a metre apart, the ray comes down at x 1.5, z 0.5 of the field, between
             // four points of height 1. If the axes were swapped, it would land beside the points
             // at -3.
             auto& field = o.AddChild("Field", {-1.5f, 0, -0.5f}).Add<HeightFieldCollider>();
             field.points = {3, 3};
             field.heights = {0, 1, 1, 0, 1, 1, -3, -3, -3};
         }},
    };
    for (const auto& [name, build] : shapes) {
        for (const float scale : {1.0f, 2.0f}) {
            SCOPED_TRACE(fmt::format("{} x {}", name, scale));
            TestEngine engine;
            Instantiate(build, Pose{{50, 0, 20}}).SetLocalScale(scale);
            const auto ray = Physics::Raycast({50, 10, 20}, -kUp, 20);
            const auto ball = Physics::SphereCast({50, 10, 20}, 0.25f, -kUp, 20);
            ASSERT_TRUE(ray && ball);
            EXPECT_NEAR(ray->point.y, scale, 0.02f);
            EXPECT_GT(ray->normal.y, 0.99f);
            // The ball starts at height 10 and stops when its centre is 0.25 above the surface:
            // 9.75 - 1 = 8.75 for scale 1, and 7.75 for scale 2.
            EXPECT_NEAR(ball->distance, 9.75f - scale, 0.05f);
            // A radius of 0.3 reaches 0.1 into the surface from 0.2 above it, and misses it by 0.1
            // from 0.4 above.
            EXPECT_EQ(Physics::OverlapSphere({50, scale + 0.2f, 20}, 0.3f).size(), 1u);
            EXPECT_TRUE(Physics::OverlapSphere({50, scale + 0.4f, 20}, 0.3f).empty());
        }
    }
}

TEST(Physics, CastsSeeTheNearestWantedColliderWhereItStandsNow) {
    TestEngine engine;
    // The casts start inside this block, which must not count as a hit.
    AddBlock(Vec3{0}, Vec3{2});
    AddZone({0, 0, 3}, Vec3{1});
    SceneObject& crate = AddCrate({0, 0, 6}).Owner();
    BoxCollider& wall = AddBlock({0, 0, 9}, Vec3{1});
    wall.Owner().SetLayer(Layer::Buildings);
    const auto reach = [](const QueryFilter& filter) {
        const auto hit = Physics::Raycast(Vec3{0}, kForward, 20, filter);
        return hit ? hit->distance : 0;
    };

    // The near face of the crate is half a metre before its centre: 6 - 0.5. In the same way the
    // zone gives 2.5 and the wall 8.5.
    EXPECT_FLOAT_EQ(reach({}), 5.5f);
    EXPECT_FLOAT_EQ(reach({.findsTriggers = true}), 2.5f);
    EXPECT_FLOAT_EQ(reach({.layers = {Layer::Buildings}}), 8.5f);
    EXPECT_FLOAT_EQ(reach({.ignored = &crate}), 8.5f);
    EXPECT_NEAR(Physics::SphereCast(Vec3{0}, 0.2f, kForward, 20)->distance, 5.3f, 0.02f);
    // No step runs before the next cast, so the move and the disabled wall must be seen at once:
    // 15 - 0.5 = 14.5.
    crate.SetPosition({0, 0, 15});
    wall.SetEnabled(false);
    EXPECT_FLOAT_EQ(reach({}), 14.5f);
}

TEST(Physics, SceneryIsFoundAfterItsTreeIsRebuiltAndWhenSomeOfItComesOrGoes) {
    TestEngine engine;
    // Posts on a grid, each a metre taller than the last, so that a ray down says which one it met.
    std::vector<BoxCollider*> posts;
    for (int i = 0; i < 400; ++i) {
        const float height = static_cast<float>(i % 20 + 1);
        posts.push_back(&AddBlock({(i % 20) * 3.0f, height / 2, (i / 20) * 3.0f}, {1, height, 1}));
    }
    const auto topAt = [](int i) {
        const auto hit = Physics::Raycast({(i % 20) * 3.0f, 50, (i / 20) * 3.0f}, -kUp, 100);
        return hit ? hit->point.y : -1;
    };
    engine.Run(0.1f);
    for (const int i : {0, 57, 233, 399}) EXPECT_NEAR(topAt(i), static_cast<float>(i % 20 + 1), 1e-3f) << i;

    for (int i = 0; i < 400; i += 2) Destroy(&posts[i]->Owner());
    // Stands at x = 171, far outside the grid, whose last column is at x = 57. Post 57 is another
    // thing: column 17, row 2, height 18.
    AddBlock({57 * 3.0f, 0.5f, 0}, {1, 1, 1});
    engine.Run(0.1f);
    EXPECT_EQ(topAt(0), -1);
    EXPECT_NEAR(topAt(57), 18, 1e-3f);
    EXPECT_NEAR(Physics::Raycast({171, 50, 0}, -kUp, 100)->point.y, 1, 1e-3f);
    for (int i = 1; i < 400; i += 2) Destroy(&posts[i]->Owner());
    engine.Run(0.1f);
    EXPECT_EQ(topAt(57), -1);
}

TEST(Physics, ABodyLandsOnceSleepsAndFallsWhenTheGroundGoes) {
    TestEngine engine;
    BoxCollider& ground = AddBlock({0, -1, 0}, {20, 2, 20});
    RigidBody& crate = AddCrate({0, 1.5f, 0});
    const auto& contacts = crate.Owner().Add<ContactLog>();
    engine.Run(5);
    EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_THAT(contacts.heard, ElementsAre("hit"));
    // A fall of one metre ends at the square root of 2 x 9.81, about 4.4 m/s. It is positive for
    // the falling crate, so the velocity is that of the other side relative to the listener.
    EXPECT_NEAR(contacts.approach.y, 4.4f, 0.3f);

    // The crate is asleep by now, so losing its ground must also wake it.
    Destroy(&ground.Owner());
    engine.Run(1);
    EXPECT_LT(crate.Owner().Position().y, -3);
}

TEST(Physics, LayersThatDoNotCollidePassThroughEachOther) {
    TestEngine engine;
    AddGround();
    Physics::SetLayersCollide(Layer::People, Layer::Ground, false);
    SceneObject& ghost = AddCrate({0, 1, 0}).Owner();
    ghost.SetLayer(Layer::People);
    engine.Run(2);
    EXPECT_LT(ghost.Position().y, -5);
}

TEST(Physics, ABodyMovesEvenlyBetweenStepsAndStaysWhereItIsPut) {
    TestEngine engine;
    // Each frame should show 14.4 / 144 = 0.1 metres of travel, even where frames and physics
    // steps do not coincide.
    engine.frameTime = 1.0f / 144;
    RigidBody& crate = AddCrate(Vec3{0});
    crate.usesGravity = false;
    // With the centre of mass off the origin, mixing up the two would show as an offset once the
    // crate is turned.
    crate.SetCenterOfMass({0.3f, 0, 0});
    crate.AddForce({0, 0, 14.4f}, ForceMode::VelocityChange);
    engine.Run(0.2f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = crate.Owner().Position().z;
        engine.Step();
        EXPECT_NEAR(crate.Owner().Position().z - before, 0.1f, 1e-3f);
    }
    crate.Owner().SetPose({{100, 0, 0}, Yaw(90)});
    crate.Halt();
    engine.Run(0.1f);
    EXPECT_LT(Distance(crate.Owner().Position(), {100, 0, 0}), 1e-3f);
}

TEST(Physics, TriggersTellBothSidesOfKinematicBodiesAndOfCollidersSwitchedOff) {
    TestEngine engine;
    const ContactLog& zone = AddZone(Vec3{0}, Vec3{10});
    // A still block inside the zone from the start must add nothing to its log.
    AddBlock(Vec3{0}, Vec3{1});
    SceneObject& train = CreateObject("Train");
    train.Add<RigidBody>().SetKinematic(true);
    auto& wagon = train.AddChild("Wagon").Add<BoxCollider>();
    // The log is on the train while the collider is on its child, so the body's object must hear
    // for its parts.
    const auto& aboard = train.Add<ContactLog>();

    // The zone reaches 5 metres from its middle, so z = 2 is inside and 20 is outside. Switching
    // the wagon off during the second visit gives the last exit.
    for (const float z : {-20.0f, 2.0f, 20.0f, 2.0f}) {
        train.SetPosition({0, 0, z});
        engine.Run(0.2f);
    }
    wagon.SetEnabled(false);
    engine.Run(0.2f);
    EXPECT_THAT(zone.heard, ElementsAre("enter", "exit", "enter", "exit"));
    EXPECT_EQ(aboard.heard, zone.heard);
    EXPECT_NEAR(zone.stays, 18, 1);
}

TEST(Physics, ATriggerMayRemoveWhatEntersIt) {
    TestEngine engine;
    engine.frameTime = 0.1f;
    AddGround();
    // Removes the visitor from within the callback, while contacts are still being reported.
    AddZone(Vec3{0}, Vec3{10}).onEnter = [](Collider& other) {
        other.Owner().SetActive(false);
        Destroy(&other.Owner());
    };
    const Ref<RigidBody> crate = AddCrate({0, 0.5f, 0});
    const Ref<RigidBody> cart = AddCart({{3, 0, 0}});
    engine.Run(1);
    EXPECT_FALSE(crate || cart);
}

TEST(Physics, AKinematicBodyShovesWhatStandsInItsWay) {
    TestEngine engine;
    AddBlock({0, -1, 0}, {40, 2, 40});
    const RigidBody& crate = AddCrate({0, 0.5f, 2});
    RigidBody& plough = AddCrate({0, 0.55f, 0});
    plough.SetKinematic(true);
    for (int frame = 0; frame < 120; ++frame) {
        plough.Owner().SetPosition({0, 0.55f, static_cast<float>(frame) * 0.04f});
        engine.Step();
    }
    // The plough ends at 119 x 0.04 = 4.76, and two boxes one metre deep keep their centres a
    // metre apart, so the crate is pushed to about 5.76.
    EXPECT_GT(crate.Owner().Position().z, 5.5f);
}

}  // namespace
}  // namespace busline
