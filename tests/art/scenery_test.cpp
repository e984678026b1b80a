#include "art/scenery/scenery.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace busline::art {
namespace {

TEST(Scenery, ACellsMeshesComeInAPartForEachPieceButWhatTheWheelsRollOn) {
    Scenery scenery([](Vec2) { return 0.0f; });
    // Two houses and two stretches of road in one cell, at opposite corners, the later one first.
    for (const Vec3 place : {Vec3{40, 0, 45}, Vec3{5, 0, 10}}) {
        Prop& prop = scenery.Around(place);
        prop.Mesh(Finish::Walls).Box(place + Vec3{0, 3, 0}, {6, 6, 6});
        prop.Mesh(Finish::Asphalt).Quad(place, place + Vec3{0, 0, 2}, place + Vec3{2, 0, 2}, place + Vec3{2, 0, 0});
    }
    const std::vector<SceneryCell> cells = scenery.Build();
    ASSERT_EQ(cells.size(), 1u);
    for (const SceneryCell::Batch& batch : cells[0].batches) {
        const std::vector<Mesh::Part>& parts = batch.mesh->Parts();
        if (batch.finish == Finish::Asphalt) {
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_EQ(batch.mesh->Data().vertices[batch.mesh->Data().indices[0]].position.x, 40);
            continue;
        }
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].indexCount, parts[1].indexCount);
        EXPECT_EQ(parts[0].bounds.min, (Vec3{2, 0, 7}));
        EXPECT_EQ(parts[1].bounds.max, (Vec3{43, 6, 48}));
    }
}

/// A box of walls that closes its body.
Prop Block(Vec3 size) {
    Prop prop;
    prop.Mesh(Finish::Walls).Box({0, size.y / 2, 0}, size);
    prop.solids.push_back({Pose{{0, size.y / 2, 0}}, size, true});
    return prop;
}

/// The area of the walls that face each way, in square metres.
std::map<std::array<int, 3>, float> AreasByFacing(const std::vector<SceneryCell>& cells) {
    std::map<std::array<int, 3>, float> areas;
    for (const SceneryCell& cell : cells) {
        for (const SceneryCell::Batch& batch : cell.batches) {
            if (batch.finish != Finish::Walls) continue;
            const MeshData& data = batch.mesh->Data();
            // What was cut away leaves no corners behind.
            EXPECT_EQ(std::set(data.indices.begin(), data.indices.end()).size(), data.vertices.size());
            for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
                const Vec3 a = data.vertices[data.indices[i]].position;
                const Vec3 across = Cross(data.vertices[data.indices[i + 1]].position - a,
                                          data.vertices[data.indices[i + 2]].position - a);
                const Vec3 facing = glm::round(glm::normalize(across));
                areas[{int(facing.x), int(facing.y), int(facing.z)}] += glm::length(across) / 2;
            }
        }
    }
    return areas;
}

TEST(Scenery, WallsInsideAnotherBuildingAreLeftOutAndWhatShowsIsKept) {
    Scenery scenery([](Vec2) { return 0.0f; });
    // A tall block from x 0 to 10 and a low, shallow neighbour from 10 to 20 that shares part of its side.
    Prop tall = Block({10, 6, 10});
    // Its own wall within its body is left: only another's body hides what a building has.
    tall.Mesh(Finish::Walls).Quad({-1, 1, 0}, {-1, 2, 0}, {1, 2, 0}, {1, 1, 0});
    scenery.Place(tall, Pose{{5, 0, 5}});
    scenery.Place(Block({10, 4, 8}), Pose{{15, 0, 4}});
    // Laid loose: a sign a little in front of the neighbour's front, and a panel inside it that faces the same way.
    Prop& loose = scenery.Around({15, 0, 4});
    loose.Mesh(Finish::Walls).Quad({12, 1, -0.002f}, {12, 2, -0.002f}, {14, 2, -0.002f}, {14, 1, -0.002f});
    loose.Mesh(Finish::Walls).Quad({16, 1, 3}, {16, 2, 3}, {18, 2, 3}, {18, 1, 3});

    std::map<std::array<int, 3>, float> areas = AreasByFacing(scenery.Build());
    const auto facing = [&](int x, int y, int z) { return areas[{x, y, z}]; };
    // The tall block's side shows only above and behind its neighbour; the neighbour's side against it not at all.
    EXPECT_NEAR(facing(1, 0, 0), 60 - 32 + 32, 0.1f);
    EXPECT_NEAR(facing(-1, 0, 0), 60 + 0, 0.1f);
    // Both fronts, the sign and the tall block's own inner wall; not the panel.
    EXPECT_NEAR(facing(0, 0, -1), 60 + 40 + 2 + 2, 0.1f);
    EXPECT_NEAR(facing(0, 0, 1), 60 + 40, 0.1f);
    EXPECT_NEAR(facing(0, 1, 0), 100 + 80, 0.1f);
}

}  // namespace
}  // namespace busline::art
