/*
 * Merges the meshes under a chunk into one mesh per material, then turns the source renderers off.
 * Renderers are first split by name into merged and kept ones, and the merged geometry is copied
 * into the chunk's frame before new child objects are made for it. The sources go off last, with
 * the kept list at hand so that nothing kept disappears with a parent.
 */
#include "game/shell/chunks/chunk_authoring.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"

namespace busline {
namespace {

struct MaterialGroup {
    MaterialPtr material;
    MeshData mesh;
};

void Append(MeshData& combined, const MeshData& part, const Mat4& matrix) {
    // Each part numbers its vertices from zero, so its indices move up by what is already there:
    // after 24 vertices, index 5 becomes 29.
    const auto first = static_cast<uint32_t>(combined.vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface when an object is scaled
    // unevenly; the plain matrix would tilt them.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{matrix}));
    for (Vertex vertex : part.vertices) {
        vertex.position = Vec3{matrix * Vec4{vertex.position, 1}};
        vertex.normal = Normalized(forNormals * vertex.normal);
        combined.vertices.push_back(vertex);
    }
    for (const uint32_t index : part.indices) combined.indices.push_back(first + index);
}

/// An object that holds the combined meshes, or something that is kept, must stay on: only its renderer goes.
void SwitchOff(MeshRenderer& renderer, std::span<MeshRenderer* const> kept, const SceneObject& chunk) {
    SceneObject& object = renderer.Owner();
    const auto isBelow = [&](const MeshRenderer* other) { return other->Owner().IsUnder(object); };
    if (&object == &chunk || std::ranges::any_of(kept, isBelow)) {
        renderer.SetEnabled(false);
    } else {
        object.SetActive(false);
    }
}

}  // namespace

void SafeChunkCombiner::CombineChunk() {
    SceneObject& chunk = Owner();
    std::vector<MeshRenderer*> merged;
    std::vector<MeshRenderer*> kept;
    for (MeshRenderer* renderer : chunk.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // A match anywhere in the object's own name counts, so "Bus" also keeps an object called
        // "Business_Tower". Names of parents are not looked at.
        const auto isInName = [&](const std::string& part) {
            return ContainsIgnoreCase(renderer->Owner().Name(), part);
        };
        (std::ranges::any_of(ignoreNames, isInName) ? kept : merged).push_back(renderer);
    }

    // The combined meshes hang under the chunk, so they are given in its own frame.
    const Mat4 toChunk = glm::inverse(chunk.WorldMatrix());
    std::vector<MaterialGroup> groups;
    for (const MeshRenderer* renderer : merged) {
        for (const auto& [mesh, material] : renderer->GetModel()) {
            // A disabled renderer adds no geometry, yet it stays in the merged list and is
            // switched off with the others.
            if (!renderer->IsEnabled() || !mesh || !material) continue;
            auto group = std::ranges::find(groups, material, &MaterialGroup::material);
            if (group == groups.end()) group = groups.insert(group, {material});
            Append(group->mesh, mesh->Data(), toChunk * renderer->Owner().WorldMatrix());
        }
    }
    for (auto& [material, mesh] : groups) {
        AddModel(chunk.AddChild("Combined_" + material->name), {{std::make_shared<Mesh>(std::move(mesh)), material}});
    }
    for (MeshRenderer* renderer : merged) SwitchOff(*renderer, kept, chunk);
    Log::Info("SAFE Combine complete for {}", chunk.Name());
}

}  // namespace busline
