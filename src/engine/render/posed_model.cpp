/*
 * Bakes a jointed model into one mesh for each material. Each late frame compares the joints'
 * poses with those last shown, and only a difference makes PosedAs copy all vertices again. A
 * change to `still` or to a part's model alone is therefore not noticed.
 */
#include "engine/render/posed_model.h"

#include <algorithm>

namespace busline {
namespace {

Mat4 PoseOf(const SceneObject& joint) {
    return ToMatrix({joint.LocalPosition(), joint.LocalRotation()}, joint.LocalScale());
}

void Add(MeshData& whole, const MeshData& part, const Mat4& pose) {
    // The inverse transpose keeps normals upright under uneven scale. It needs a pose that can be
    // inverted.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3{pose}));
    const auto first = static_cast<uint32_t>(whole.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = Vec3{pose * Vec4{vertex.position, 1}};
        vertex.normal = glm::normalize(turn * vertex.normal);
        whole.vertices.push_back(vertex);
    }
    // A mirrored pose turns every triangle over, which its order of corners must follow.
    const bool isMirrored = glm::determinant(glm::mat3{pose}) < 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        // Indices count from the part's own first vertex: after 100 vertices, its 3 becomes 103.
        whole.indices.push_back(first + part.indices[i]);
        whole.indices.push_back(first + part.indices[isMirrored ? i + 2 : i + 1]);
        whole.indices.push_back(first + part.indices[isMirrored ? i + 1 : i + 2]);
    }
}

}  // namespace

Model PosedModel::Posed() const { return PosedAs(JointPoses()); }

std::vector<Mat4> PosedModel::JointPoses() const {
    std::vector<Mat4> poses;
    poses.reserve(parts.size());
    // Keeps one entry for each part, so that indices match. The zero matrix of a lost joint
    // differs from its last pose, so its loss also brings a new mesh.
    for (const Part& part : parts) poses.push_back(part.joint ? PoseOf(*part.joint) : Mat4{0});
    return poses;
}

// `poses` must be as long as `parts`. Materials keep the order in which they are first met.
Model PosedModel::PosedAs(const std::vector<Mat4>& poses) const {
    std::vector<std::pair<MaterialPtr, MeshData>> slots;
    const auto add = [&](const Model& model, const Mat4& pose) {
        for (const Surface& surface : model) {
            auto slot = std::ranges::find(slots, surface.material, &std::pair<MaterialPtr, MeshData>::first);
            if (slot == slots.end()) slot = slots.insert(slot, {surface.material, {}});
            Add(slot->second, surface.mesh->Data(), pose);
        }
    };
    add(still, Mat4{1});
    for (size_t i = 0; i < parts.size(); ++i) {
        // Skips lost joints, whose zero matrix Add could not invert.
        if (parts[i].joint) add(parts[i].model, poses[i]);
    }
    Model posed;
    for (auto& [material, mesh] : slots) posed.push_back({std::make_shared<Mesh>(std::move(mesh)), material});
    return posed;
}

void PosedModel::OnLateFrame() {
    auto* renderer = Owner().Get<MeshRenderer>();
    if (!renderer) return;
    std::vector<Mat4> poses = JointPoses();
    // Without parts both lists are empty and equal from the start; the slot count still lets the
    // first frame show `still`.
    if (poses == shownPoses && renderer->SlotCount() > 0) return;
    shownPoses = std::move(poses);
    renderer->SetModel(PosedAs(shownPoses));
}

}  // namespace busline
