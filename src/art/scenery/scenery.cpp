#include "art/scenery/scenery.h"

namespace busline::art {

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
            cell.batches.push_back({finish, detail, corners == Corners::Welded ? mesh.BuildWelded() : mesh.Build()});
        }
    }
    cells.clear();
    return built;
}

}  // namespace busline::art
