/*
 * Turns scenery cells into scene objects in two separate passes, one for what is drawn and one for
 * what is solid. Drawing groups the batches into square chunks and gives each renderer a range of
 * distances that follows from its detail and layer. The colliders come from the same cells but
 * have no such range.
 */
#include "scenes/maps/scenery_objects.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder.h"
#include "kits/vehicle/addons/aero_dynamics.h"

namespace busline {
namespace {

using art::Detail;
using art::Finish;

/// Within this distance of a cell its small things show, and its plants have their full form.
constexpr float kTrimSight = 105;
constexpr float kPlantSight = 70;
/// The near and far forms of a cell differ a little in extent; this overlap leaves no moment without either.
constexpr float kDetailOverlap = 6;
/// Anything narrower is a tower, which hides little and is slimmer than its footing.
constexpr float kNarrowestOccluder = 5.8f;

struct FinishUse {
    const char* objectName;
    Layer layer;
};

// The layer chosen here also sets the distance at which `AddBatch` changes from near to far forms,
// which is shorter for foliage.
FinishUse UseOf(Finish finish) {
    switch (finish) {
        case Finish::Walls:
        case Finish::Signs: return {"Walls", Layer::Buildings};
        case Finish::Plants:
        case Finish::Fronds: return {"Plants", Layer::Foliage};
        case Finish::LightPool:
        case Finish::Glow: return {"_LightV", Layer::Ground};
        default: return {"Land", Layer::Ground};
    }
}

// A solid is judged by its longer side on the ground, whatever its height: one of 4 by 7 hides
// things, one of 5 by 5 does not.
void AddOccluder(SceneObject& walls, std::span<const art::Solid> solids) {
    Occluder& occluder = walls.Add<Occluder>();
    for (const auto& [pose, size, isOpaque] : solids) {
        if (isOpaque && std::max(size.x, size.z) >= kNarrowestOccluder) occluder.blocks.push_back({pose, size});
    }
}

SceneObject& AddBatch(SceneObject& chunk, const art::SceneryCell::Batch& batch, const MaterialPtr& material,
                      float sight) {
    const FinishUse use = UseOf(batch.finish);
    SceneObject& object = chunk.AddChild(use.objectName);
    object.SetLayer(use.layer);
    MeshRenderer& renderer = AddModel(object, {{batch.mesh, material}});
    // Near plants are drawn from 0 to 70 and far ones from 64 to `sight`, so both show between 64
    // and 70. Other finishes change over between 99 and 105. A batch that is neither near nor far
    // is drawn from 0 to `sight`.
    const float nearSight = use.layer == Layer::Foliage ? kPlantSight : kTrimSight;
    renderer.minDistance = batch.detail == Detail::Far ? nearSight - kDetailOverlap : 0;
    renderer.maxDistance = batch.detail == Detail::Near ? nearSight : sight;
    return object;
}

}  // namespace

void AddSceneryMeshes(SceneObject& parent, std::span<const art::SceneryCell> cells,
                      const art::SceneryMaterials& materials, float sight) {
    for (const art::SceneryCell& cell : cells) {
        // Rounds down and not towards zero, so that cells just either side of the origin fall into
        // different chunks: -0.2 gives -1, and 0.2 gives 0.
        const IVec2 square{glm::floor(cell.Center() / kSceneryChunkSize)};
        const std::string name = fmt::format("Chunk_{}_{}", square.x, square.y);
        // Cells of the same square find their chunk by its name, so the name must stay unique to
        // the square.
        SceneObject* existing = parent.FindChild(name);
        SceneObject& chunk = existing ? *existing : parent.AddChild(name);
        for (const art::SceneryCell::Batch& batch : cell.batches) {
            SceneObject& object = AddBatch(chunk, batch, materials[batch.finish], sight);
            // Occluders go only with walls that have a single form for all distances; a cell
            // without such a batch gets none.
            if (batch.finish == Finish::Walls && batch.detail == Detail::Always) AddOccluder(object, cell.solids);
        }
    }
}

void AddSceneryColliders(SceneObject& parent, std::span<const art::SceneryCell> cells) {
    for (const art::SceneryCell& cell : cells) {
        for (const art::SceneryCell::Batch& batch : cell.batches) {
            if (batch.finish != Finish::Asphalt && batch.finish != Finish::Paving) continue;
            SceneObject& surface = parent.AddChild(batch.finish == Finish::Asphalt ? "Road" : "Pavement");
            surface.SetLayer(Layer::Ground);
            // Paving shares the ground layer, so this tag is what tells a road from it.
            if (batch.finish == Finish::Asphalt) surface.SetTag(kRoadTag);
            surface.Add<MeshCollider>([&](MeshCollider& collider) { collider.mesh = batch.mesh; });
        }
        for (const art::Solid& solid : cell.solids) {
            // A camera that keeps out of buildings need not dodge every post and trunk.
            const bool isSlender = std::max(solid.size.x, solid.size.z) < 1.5f;
            SceneObject& object = parent.AddChild("Solid", solid.pose.position, solid.pose.rotation);
            object.SetLayer(isSlender ? Layer::Props : Layer::Buildings);
            object.Add<BoxCollider>([&](BoxCollider& collider) { collider.size = solid.size; });
        }
    }
}

}  // namespace busline
