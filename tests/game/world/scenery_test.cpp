/*
 * Exercises generated road barriers and small scenery animators on geometry made in code. Barrier
 * tests build a path from child objects and probe the result with component counts and raycasts.
 * Animator tests run the clock for known times and compare colours, vertices or texture offsets
 * with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "art/tools/mesh_builder.h"
#include "engine/physics/physics.h"
#include "game/world/scenery/road_barrier_builder.h"
#include "game/world/scenery/scenery_animators.h"
#include "game/world/scenery/texture_motion.h"
#include "support/test_engine.h"

namespace busline {
namespace {

RoadBarrierBuilder& BuilderAlong(std::vector<Vec3> points) {
    SceneObject& object = CreateObject("Barriers");
    // The path is read from the child objects, so the order of the points is the order of the
    // road.
    for (const Vec3 point : points) object.AddChild("Point", point);
    return object.Add<RoadBarrierBuilder>();
}

SceneObject& Sheet() {
    art::MeshBuilder mesh;
    mesh.Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0});
    SceneObject& object = CreateObject("Sheet");
    AddModel(object, {{mesh.Build(), MakeMaterial({})}});
    return object;
}

const Vertex& VertexAt(const SceneObject& sheet, Vec2 place) {
    const auto& vertices = sheet.Get<MeshRenderer>()->GetModel()[0].mesh->Data().vertices;
    // The search result is used without a check, so the place must match a corner exactly. It
    // still does after bending, because that moves the corners in height and not in plan.
    return *std::ranges::find(vertices, place, [](const Vertex& vertex) { return ToPlan(vertex.position); });
}

TEST(RoadBarriers, WallBothEdgesOnceHoweverOftenTheyAreRebuilt) {
    TestEngine engine;
    RoadBarrierBuilder& builder = BuilderAlong({{0, 0, 0}, {0, 0, 10}, {0, 0, 10.04f}, {0, 2, 30}});
    builder.barrierLayer = "No such layer";
    builder.Rebuild();
    builder.Rebuild();
    engine.Step();
    // Four points make three spans, but the one of 4 cm gets no wall, which leaves two spans with
    // two sides each. The step comes first so that what the second rebuild discarded is gone.
    EXPECT_EQ(builder.Owner().GetAllInChildren<BoxCollider>().size(), 4);
    EXPECT_EQ(builder.Owner().GetInChildren<MeshRenderer>(), nullptr);

    const auto west = Physics::Raycast({0, 1, 9.9f}, -kRight, 9);
    ASSERT_TRUE(west);
    EXPECT_NEAR(west->distance, 3.35f, 0.02f);
    EXPECT_EQ(west->collider->Owner().Parent()->Name(), "Barriers_Left");
    // The road has climbed to about 2 m here and about 1 m at z 20. The wall must thus reach 0.9 m
    // above the road in this ray, and stay under 2.1 m in the next.
    EXPECT_TRUE(Physics::Raycast({0, 2.9f, 29.9f}, kRight, 9));
    EXPECT_FALSE(Physics::Raycast({0, 3.1f, 20}, kRight, 9));
}

TEST(RoadBarriers, NeedTwoPoints) {
    TestEngine engine;
    RoadBarrierBuilder& builder = BuilderAlong({Vec3{0}});
    builder.rebuildAtRuntime = true;
    engine.Step();
    EXPECT_TRUE(engine.log.Has("at least 2 path points"));
    EXPECT_EQ(builder.Owner().Children().size(), 1);
}

TEST(SceneryAnimators, ASpotlightCyclesItsColours) {
    TestEngine engine;
    Light& light = engine.Spawn<Light>();
    const std::vector<Color> colors{Grey(0.1f), Grey(0.2f), Grey(0.3f)};
    light.Owner().Add<SpotlightColorChanger>().colors = colors;
    // Starting half a second in puts the samples midway between the changes, which come once a
    // second.
    engine.Run(0.5f);
    for (const int expected : {0, 1, 2, 0, 1}) {
        EXPECT_EQ(light.color, colors[expected]);
        engine.Run(1);
    }
}

TEST(SceneryAnimators, SheetsAreBentAndLitAnew) {
    TestEngine engine;
    SceneObject& sand = Sheet();
    sand.Add<CurveSandPlane>();
    SceneObject& water = Sheet();
    water.Add<WaterWaves>();
    engine.Run(2);
    EXPECT_FLOAT_EQ(VertexAt(sand, {1, 1}).position.y, 0.5f * std::sin(1.0f));
    EXPECT_GT(Vec3(VertexAt(sand, {0, 0}).normal).y, 0.9f);
    // The sheet rises 0.42 m over 1 m along z, so its normal is about (0, 0.92, -0.39). A normal
    // left from the flat sheet would have z 0.
    EXPECT_LT(Vec3(VertexAt(sand, {0, 0}).normal).z, -0.3f);
    // The 2 is x plus z at this corner. The wave also depends on the current time, which is why
    // that is read here and not fixed.
    EXPECT_NEAR(VertexAt(water, {1, 1}).position.y, 0.5f * std::sin(Time::Now() + 2), 1e-4f);
}

TEST(SceneryAnimators, ATextureSlidesThereAndBackOnItsRendererAlone) {
    TestEngine engine;
    SceneObject& sheet = Sheet();
    sheet.Add<AlbedoYOffsetPingPong>().maxY = 2;
    const MeshRenderer& renderer = *sheet.Get<MeshRenderer>();
    for (const float offset : {1, 2, 1, 0}) {
        engine.Run(1);
        EXPECT_NEAR(renderer.overrides.textureOffset->y, offset, 0.1f);
    }
    // The offset lives in the renderer's overrides. Writing it to the shared material would slide
    // the texture on other objects that use it.
    EXPECT_EQ(renderer.SharedMaterial()->textureOffset, Vec2{0});
}

}  // namespace
}  // namespace busline
