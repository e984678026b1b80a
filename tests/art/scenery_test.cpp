#include "art/scenery/scenery.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace busline::art
