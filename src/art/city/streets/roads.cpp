/*
 * Lays the asphalt and pavements of the road network and claims land for them. BuildRoads paves
 * centre lines, junctions and kerbs in turn, then claims the strips along lanes and turns. Road
 * and pavement pieces are pairs of vertex rows that Stitch joins, while a junction is a fan of
 * triangles about its centre. Texture places and patches of the asphalt come from world positions,
 * so that roads and junctions match where they meet.
 */
#include <array>

#include "art/city/textures/town_materials.h"
#include "art/city/town_works.h"

namespace busline::art {
namespace {

/// The asphalt across a road, from left to right: dusty at the edges and polished dark where the wheels run.
struct Wear {
    float offset;
    Color color;
};
constexpr Color kDusty{1, 0.96f, 0.9f};
constexpr std::array<Wear, 5> kWear{{{-kRoadHalfWidth, kDusty},
                                     {-kLaneOffset, Grey(0.8f)},
                                     {0, Grey(0.92f)},
                                     {kLaneOffset, Grey(0.8f)},
                                     {kRoadHalfWidth, kDusty}}};

/// A line along the pavement: how far from the kerb, how high, where in the texture, and how bright.
struct PavingLine {
    float left, height, u, shade;
};
/// The kerb slopes, so that a wheel rides up it.
constexpr std::array<PavingLine, 4> kPavement{{{-0.04f, -0.02f, 0.004f, 0.8f},
                                               {0.16f, kKerbHeight, kKerbU / 2, 1},
                                               {kPavementWidth, kKerbHeight, 0.93f, 0.86f},
                                               {kPavementWidth + 0.7f, -0.2f, 0.995f, 0.7f}}};
constexpr float kRoadsideReach = 42;

uint32_t AddAsphalt(MeshBuilder& mesh, const MapLayout& layout, Vec3 point, Color color) {
    const float patchy = 0.9f + 0.2f * PerlinNoise(point.x / 23, point.z / 23);
    return mesh.AddVertex(layout.OnLand(ToPlan(point)), kUp, ToPlan(point) / kAsphaltTile, color.Shaded(patchy));
}

/// Joins two rows of vertices that were added one after the other, each from left to right.
void Stitch(MeshBuilder& mesh, size_t rowLength) {
    // Counts back from the end of the mesh, so nothing may be added between the two rows and the
    // call. With 12 vertices and rows of 4, near is 4 and far is 8, which makes three quads.
    const auto far = static_cast<uint32_t>(mesh.VertexCount() - rowLength);
    const auto near = static_cast<uint32_t>(far - rowLength);
    for (uint32_t i = 0; i + 1 < rowLength; ++i) {
        mesh.AddTriangle(near + i, far + i, far + i + 1);
        mesh.AddTriangle(near + i, far + i + 1, near + i + 1);
    }
}

void PaveRoad(TownWorks& works, const Path& centerLine) {
    const std::vector<float>& along = centerLine.Distances();
    for (size_t i = 1; i < along.size(); ++i) {
        MeshBuilder& mesh = works.scenery.Around(centerLine.Points()[i]).Mesh(Finish::Asphalt);
        // Both rows are added anew for each segment, because Around may give the next segment
        // another mesh, and triangles cannot share vertices across meshes.
        for (const Pose& pose : {centerLine.PoseAt(along[i - 1]), centerLine.PoseAt(along[i])}) {
            for (const Wear& wear : kWear)
                AddAsphalt(mesh, works.layout, pose.TransformPoint(kRight * wear.offset), wear.color);
        }
        Stitch(mesh, kWear.size());
    }
}

void PaveJunction(TownWorks& works, const RoadNetwork::Junction& junction) {
    MeshBuilder& mesh = works.scenery.Around(junction.center).Mesh(Finish::Asphalt);
    // The fan below takes the vertices after this one as its rim, in the order added, so nothing
    // else may go into this mesh until it is done.
    const uint32_t center = AddAsphalt(mesh, works.layout, junction.center, Grey(0.8f));
    for (size_t i = 0; i < junction.arms.size(); ++i) {
        const Pose& mouth = junction.arms[i].mouth;
        for (const Wear& wear : kWear)
            AddAsphalt(mesh, works.layout, mouth.TransformPoint(-kRight * wear.offset), wear.color);
        // The corner runs from the left edge of this mouth to the right edge of the next, so the
        // arms must be stored in order round the junction. Its two end points are left out below,
        // as the mouths already have vertices there.
        const Pose& next = junction.arms[(i + 1) % junction.arms.size()].mouth;
        const Path corner =
            Path::Joining(mouth * Pose{-kRight * kRoadHalfWidth}, next * Pose{kRight * kRoadHalfWidth, Yaw(180)});
        for (size_t k = 1; k + 1 < corner.Points().size(); ++k)
            AddAsphalt(mesh, works.layout, corner.Points()[k], kDusty);
    }
    const auto end = static_cast<uint32_t>(mesh.VertexCount());
    // The last triangle closes the fan by going back to the first rim vertex.
    for (uint32_t rim = center + 1; rim < end; ++rim)
        mesh.AddTriangle(center, rim, rim + 1 < end ? rim + 1 : center + 1);
}

void PavePavement(TownWorks& works, const Path& kerb) {
    const std::vector<float>& along = kerb.Distances();
    // Rounds to whole repeats, so the texture meets itself where the kerb closes: a length of 10.4
    // tiles gets 10 repeats, each stretched by 4 percent.
    const float repeatsPerMetre = std::round(kerb.Length() / kPavingTile) / kerb.Length();
    for (size_t i = 1; i < along.size(); ++i) {
        MeshBuilder& mesh = works.scenery.Around(kerb.Points()[i]).Mesh(Finish::Paving);
        for (const size_t point : {i - 1, i}) {
            // The kerb is treated as a closed loop: the last point takes the pose at 0, while its
            // texture place still uses the full length.
            const Pose pose = kerb.PoseAt(point + 1 < along.size() ? along[point] : 0);
            // kPavement is listed from the kerb outwards to the left, but Stitch needs rows that
            // run from left to right.
            for (auto line = kPavement.rbegin(); line != kPavement.rend(); ++line) {
                const Vec3 place = works.layout.OnLand(ToPlan(pose.TransformPoint(-kRight * line->left)));
                mesh.AddVertex(place + kUp * line->height, kUp, {line->u, along[point] * repeatsPerMetre},
                               Grey(line->shade));
            }
        }
        Stitch(mesh, kPavement.size());
    }
}

void ClaimAlong(LandUse& land, const Path& lane) {
    constexpr float kToBackOfPavement = kRoadHalfWidth - kLaneOffset + kPavementWidth;
    for (const Pose& pose : lane.Every(2)) land.Claim(ToPlan(pose.position), kToBackOfPavement - 0.3f, Use::Road);
}

}  // namespace

void BuildRoads(TownWorks& works) {
    for (const Path& centerLine : works.network.centerLines) {
        PaveRoad(works, centerLine);
        // Circles of 42 m at 25 m steps overlap into a strip that still reaches about 40 m out
        // halfway between two.
        for (const Pose& pose : centerLine.Every(25))
            works.land.Claim(ToPlan(pose.position), kRoadsideReach, Use::Roadside);
    }
    for (const RoadNetwork::Junction& junction : works.network.junctions) PaveJunction(works, junction);
    for (const Path& kerb : works.network.kerbs) PavePavement(works, kerb);
    for (const RoadNetwork::Lane& lane : works.network.lanes) ClaimAlong(works.land, lane.path);
    for (const RoadNetwork::Turn& turn : works.network.turns) ClaimAlong(works.land, turn.path);
}

}  // namespace busline::art
