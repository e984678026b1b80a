/*
 * Makes the water of the hills: the river, its falls, the lakes with their sandbars, and stones
 * along the banks. BuildHillWaters follows the river point by point, gathers gentle stretches into
 * one mesh and sends steep drops to AddFall, which writes to another. The results are stored in
 * works.art. Falls also clear the ground around them, so this has to run before the planting that
 * checks IsCleared.
 */
#include "art/hills/hill_works.h"
#include "art/nature/water.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

// Used for both river and lakes, so their ripples have the same size.
constexpr float kRippleTile = 14;
constexpr Color kRiverBlue = Hex(0x70D8F0);
/// A reach that drops more than this in a metre is a waterfall.
constexpr float kSteepestRapid = 0.7f;
/// The sheets reach in under their banks.
constexpr float kUnderBank = 4;

MaterialPtr FallingWater() {
    const auto streaks = [](Vec2 uv) {
        // The first noise ignores uv.y and so gives streaks down the whole height; the second
        // breaks them up.
        const float foam = 0.65f * TiledNoise({uv.x, 0.3f}, 14, 2) + 0.5f * TiledNoise(uv, 9, 3, 4);
        // PingPong is 0 at both sides and 1 in the middle, so the sheet fades out at its sides,
        // and the noise makes that edge ragged.
        const float edge = PingPong(uv.x * 2, 1) * 4 - 0.9f * TiledNoise(uv, 12, 2, 8);
        return Lerp(Hex(0x88D0EC), kWhite, foam * 3.2f - 1.3f).WithAlpha(edge * 2);
    };
    return MakeMaterial({.name = "Falls",
                         .texture = MakeTexture(Shade(128, 128, streaks)),
                         .blend = Blend::Alpha,
                         .isDoubleSided = true});
}

/// A band of water through the poses. Its texture spans it, and runs downstream along v.
void AddStream(MeshBuilder& mesh, std::span<const Pose> course, float halfWidth, float tile) {
    // Metres covered since the first pose, so the texture keeps its scale however the poses are
    // spaced.
    float run = 0;
    for (size_t i = 0; i < course.size(); ++i) {
        if (i > 0) run += Distance(course[i - 1].position, course[i].position);
        const auto left = static_cast<uint32_t>(mesh.VertexCount());
        for (const float u : {0.0f, 1.0f})
            mesh.AddVertex(course[i].TransformPoint(kRight * (u * 2 - 1) * halfWidth), kUp, {u, run / tile},
                           mesh.color);
        // The first pose has no row before it to join. A course of one pose therefore draws
        // nothing.
        if (i == 0) continue;
        mesh.AddTriangle(left - 2, left, left + 1);
        mesh.AddTriangle(left - 2, left + 1, left - 1);
    }
}

/// The water leaps clear of the cliff, between two walls of boulders.
void AddFall(HillWorks& works, MeshBuilder& mesh, Vec3 lip, Vec3 foot) {
    constexpr int kSteps = 10;
    const Quat heading = Yaw(Heading(foot - lip));
    const Vec3 landing = foot + heading * kForward * 4.0f - kUp * 0.5f;
    // The sheet starts 5 metres upstream, slightly above the lip, and so overlaps the river.
    std::vector<Pose> course{{lip - heading * kForward * 5.0f + kUp * 0.4f, heading}};
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // Moves evenly on plan but drops with the square of t, like thrown water. From 20.3 down
        // to 0.3 it is still at 15.3 halfway.
        course.push_back({FromPlan(ToPlan(Lerp(lip, landing, t)), Lerp(lip.y + 0.3f, landing.y, t * t)), heading});
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 crag = course.back().TransformPoint(kRight * side * works.rng.Range(9, 14));
            works.Plant(works.nursery.boulders, ToPlan(crag), works.rng.Range(2.5f, 4.2f));
        }
    }
    AddStream(mesh, course, HillLand::kRiverHalfWidth + 2, 26);
    works.art.feetOfFalls.push_back(landing);
    // The circle is centred downstream, so it reaches 87 metres ahead of the foot but only 37
    // behind it.
    works.Clear(foot + heading * kForward * 25.0f, 62);
}

MeshPtr Disc(float radius, Color color) {
    constexpr int kRings = 4;
    std::vector<Vec2> profile;
    // Runs from the rim to the centre, all at height zero, so the lathe gives a flat disc.
    for (int ring = kRings; ring >= 0; --ring) profile.push_back({radius * ring / kRings, 0});
    MeshBuilder mesh;
    mesh.Paint(color).Lathe(profile, 16);
    // Replaces the lathe's coordinates with the position on plan, so the ripples do not stretch
    // with the radius.
    mesh.Edit(0, [](Vertex& vertex) { vertex.uv = ToPlan(vertex.position) / kRippleTile; });
    return mesh.Build();
}

void AddLake(HillWorks& works, const HillLayout::Lake& lake, const MaterialPtr& water) {
    works.art.lakes.push_back({{lake.center}, {{Disc(lake.radius + kUnderBank, kRiverBlue), water}}});
    const Vec3 toRoad =
        Normalized(Flat(works.road.center.PointAt(works.road.center.Nearest(lake.center)) - lake.center));
    // The sandbar is centred on the shore, 50 degrees round from the direction of the road, and
    // 0.3 above the water.
    works.art.sandbars.push_back({{lake.center + Yaw(-50) * toRoad * lake.radius + kUp * 0.3f},
                                  {{Disc(lake.radius * 0.3f, Hex(0xDCC898)), MattPaint()}}});
}

}  // namespace

void BuildHillWaters(HillWorks& works) {
    const Path& river = works.land.river;
    MeshBuilder stream;
    MeshBuilder falls;
    std::vector<Pose> reach;
    // The exchange leaves reach empty for the next stretch, while the old poses live until
    // AddStream returns.
    const auto endReach = [&] {
        AddStream(stream.Paint(kRiverBlue), std::exchange(reach, {}), HillLand::kRiverHalfWidth + kUnderBank,
                  kRippleTile);
    };
    for (size_t i = 0; i < river.Points().size(); ++i) {
        const Vec3 point = river.Points()[i];
        // The first point is compared with itself, which gives no drop and so no fall.
        const Vec3 above = river.Points()[i > 0 ? i - 1 : 0];
        // Multiplying rather than dividing copes with two points directly above each other. Over
        // 10 metres a drop of 8 is a fall and one of 6 is not.
        if (above.y - point.y > kSteepestRapid * Length(Flat(point - above))) {
            // The upper point is already in the reach, so the river ends at the lip and begins
            // again at the foot.
            endReach();
            AddFall(works, falls, above, point);
        }
        reach.push_back(river.PoseAt(river.Distances()[i]));
    }
    // The last stretch has no fall after it to end it.
    endReach();
    const MaterialPtr water = WaterMaterial();
    // The river gets a material of its own, while the lakes share one.
    works.art.river = {{stream.Build(), MakeMaterial(*water)}};
    works.art.falls = {{falls.Build(), FallingWater()}};
    for (const HillLayout::Lake& lake : works.layout.lakes) AddLake(works, lake, water);

    for (const Pose& pose : river.Every(5)) {
        const Vec2 stone = ToPlan(pose.TransformPoint(kRight * works.rng.Range(-8, 8)));
        const HillLand::Sample here = works.land.At(stone);
        // fromWater is negative within the water, so stones may lie up to 3 metres in.
        if (here.fromRoad > 9 && here.fromWater > -3) works.Plant(works.nursery.boulders, stone, works.rng.Range(1, 2));
    }
}

}  // namespace busline::art
