#include "art/scenery/scenery.h"

namespace busline::art {
namespace {

/// The road's and the pavement's triangles are what the wheels roll on, and keep the order in which they were laid.
bool IsRolledOn(Finish finish) { return finish == Finish::Asphalt || finish == Finish::Paving; }

/// The piece of the cell that a point lies in.
std::function<int(Vec3)> PiecesOf(const SceneryCell& cell) {
    constexpr float kPieceSize = SceneryCell::kSize / SceneryCell::kPiecesAlong;
    const Vec2 corner = Vec2{cell.index} * SceneryCell::kSize;
    return [corner](Vec3 point) {
        const IVec2 piece =
            glm::clamp(IVec2{glm::floor((ToPlan(point) - corner) / kPieceSize)}, 0, SceneryCell::kPiecesAlong - 1);
        return piece.y * SceneryCell::kPiecesAlong + piece.x;
    };
}

}  // namespace

Prop& Scenery::Around(Vec3 point) {
    return cells[{FloorToInt(point.x / SceneryCell::kSize), FloorToInt(point.z / SceneryCell::kSize)}];
}

std::vector<SceneryCell> Scenery::Build(Corners corners) {
    std::vector<SceneryCell> built;
    for (auto& [index, prop] : cells) {
        SceneryCell& cell = built.emplace_back(SceneryCell{{index.first, index.second}, {}, std::move(prop.solids)});
        for (auto& [key, mesh] : prop.meshes) {
            const auto [finish, detail] = key;
            if (finish == Finish::Shadow || finish == Finish::LightPool) {
                mesh.Edit(0, [&](Vertex& vertex) { vertex.position.y = patchHeight(ToPlan(vertex.position)); });
            }
            if (mesh.IsEmpty()) continue;
            if (!IsRolledOn(finish)) mesh.SortIntoParts(PiecesOf(cell));
            cell.batches.push_back({finish, detail, corners == Corners::Welded ? mesh.BuildWelded() : mesh.Build()});
        }
    }
    cells.clear();
    return built;
}

}  // namespace busline::art
