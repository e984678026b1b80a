/*
 * Cuts the path into segments, each carrying the offset from the centre line to its left wall, and
 * stands a box collider on either side of each one. The walls live in two child groups that
 * Rebuild throws away and makes again; they don't follow the path or the fields in between. The
 * debug guides use the same segments but are worked out at each draw.
 */
#include "game/world/scenery/road_barrier_builder.h"

#include "engine/core/layer_names.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"

namespace busline {
namespace {

constexpr const char* kLeftGroup = "Barriers_Left";
constexpr const char* kRightGroup = "Barriers_Right";
constexpr float kShortestPiece = 0.05f;
constexpr float kShortestGuide = 0.01f;

// Bit 0 of a corner's number is its x, bit 1 its y and bit 2 its z, so corner 5 is (0.5, -0.5,
// 0.5). Opposite faces are wound the same way, so half of them would vanish if back faces were
// culled.
Model SeeThroughCube(Color color) {
    MeshData cube{.indices = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                              2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5}};
    for (int corner = 0; corner < 8; ++corner)
        cube.vertices.push_back({Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f});
    return {{std::make_shared<Mesh>(std::move(cube)),
             MakeMaterial({.shader = shaders::kUnlit, .color = color, .blend = Blend::Alpha, .isDoubleSided = true})}};
}

}  // namespace

void RoadBarrierBuilder::SetUp() {
    if (autoRebuildInEditor) Rebuild();
}

void RoadBarrierBuilder::OnStart() {
    if (rebuildAtRuntime) Rebuild();
}

std::vector<SceneObject*> RoadBarrierBuilder::GetPath() const {
    std::vector<SceneObject*> path(pathPoints.begin(), pathPoints.end());
    // Lost points are dropped before counting, so a list left with a single point also falls back
    // to the children.
    std::erase(path, nullptr);
    if (path.size() > 1) return path;
    if (!useChildrenIfListEmpty) return {};
    path = Owner().Children();
    // The wall groups are children too and would otherwise become points of the path.
    std::erase_if(path,
                  [](const SceneObject* child) { return child->Name() == kLeftGroup || child->Name() == kRightGroup; });
    return path;
}

// Distances are measured on the plan, so a steep pair of points can count as short. The minimum
// also keeps a zero-length direction from being normalised. With a width of 6 and a shoulder of
// 0.5 each wall stands 3.5 from the centre line.
std::vector<RoadBarrierBuilder::Segment> RoadBarrierBuilder::Segments(float shortest) const {
    const std::vector<SceneObject*> path = GetPath();
    std::vector<Segment> segments;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1]->Position();
        const Vec3 to = path[i]->Position();
        if (Length(Flat(to - from)) < shortest) continue;
        segments.push_back({from, to, Cross(Normalized(Flat(to - from)), kUp) * (roadWidth / 2 + shoulder)});
    }
    return segments;
}

void RoadBarrierBuilder::Rebuild() {
    // Checked before anything is destroyed, so a failed call leaves the old walls standing.
    if (GetPath().size() < 2)
        return Log::Warning(
            "RoadBarrierBuilder: at least 2 path points are needed, in pathPoints or as child objects.");
    Destroy(leftParent);
    Destroy(rightParent);
    leftParent = Owner().AddChild(kLeftGroup);
    rightParent = Owner().AddChild(kRightGroup);

    const Layer layer = LayerNamed(barrierLayer).value_or(Layer::Default);
    for (const auto& [from, to, toLeftWall] : Segments(kShortestPiece)) {
        // Flattening keeps the walls upright and level on a slope: points at heights 0 and 2 give
        // a piece whose base is at 1.
        const Vec3 run = Flat(to - from);
        const Vec3 middle = (from + to) / 2.0f;
        CreateBarrierPiece(*leftParent, middle + toLeftWall, LookRotation(run), Length(run), layer);
        CreateBarrierPiece(*rightParent, middle - toLeftWall, LookRotation(run), Length(run), layer);
    }
}

void RoadBarrierBuilder::CreateBarrierPiece(SceneObject& group, Vec3 center, Quat rotation, float length,
                                            Layer layer) const {
    SceneObject& piece = group.AddChild("BarrierPiece");
    // The given centre is at the wall's foot, so the box is raised by half its height.
    piece.SetPose({center + kUp * (height / 2), rotation});
    piece.SetLocalScale({thickness, height, length});
    piece.SetLayer(layer);
    piece.Add<BoxCollider>();
    if (showDebugMesh) AddModel(piece, SeeThroughCube(colliderFill));
}

void RoadBarrierBuilder::OnDrawDebug() {
    if (!drawWhenNotSelected) return;
    for (const auto& [from, to, toLeftWall] : Segments(kShortestGuide)) {
        DebugLines::Line(from, to, centerLine);
        DebugLines::Line(from + toLeftWall, to + toLeftWall, leftLine);
        DebugLines::Line(from - toLeftWall, to - toLeftWall, rightLine);
    }
    // These boxes show the walls as built, so they part from the guides when a field has changed
    // since the last Rebuild.
    for (const BoxCollider* wall : Owner().GetAllInChildren<BoxCollider>())
        DebugLines::Box(wall->Owner().Position(), wall->Owner().WorldScale(), colliderWire, wall->Owner().Rotation());
}

}  // namespace busline
