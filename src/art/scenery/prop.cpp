/*
 * Fills a prop by appending: patches and glows become quads in the mesh for their finish and
 * detail, and whole props merge under a pose. `Scenery::Place` counts triangles before it calls
 * `Add`, so new ones must follow those already there.
 */
#include "art/scenery/prop.h"

namespace busline::art {

void Prop::AddPatch(Finish finish, Vec2 center, Vec2 radii, Color color) {
    const auto corner = [&](float x, float z) { return FromPlan(center + radii * Vec2{x, z}); };
    // Near, so that `Distant` drops shadows but keeps pools of light.
    MeshBuilder& mesh = Mesh(finish, finish == Finish::Shadow ? Detail::Near : Detail::Always);
    mesh.Paint(color).Uv({{0, 0}, {1, 1}}).Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

void Prop::AddGlow(Vec3 center, float radius, Color color) {
    MeshBuilder& mesh = Mesh(Finish::Glow).Paint(color);
    for (const float yaw : {0.0f, 90.0f}) {
        const auto at = mesh.At(center, Yaw(yaw), Vec3{radius});
        mesh.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    }
}

void Prop::Add(const Prop& other, const Pose& pose, float scale) {
    for (const auto& [key, theirs] : other.meshes) {
        MeshBuilder& mesh = meshes[key];
        const auto at = mesh.At(pose.position, pose.rotation, Vec3{scale});
        mesh.Paint(kWhite).Append(theirs.Data());
    }
    for (const auto& [place, size, isOpaque] : other.solids) {
        // The offset scales before the pose applies: at scale 2, a box 3 along x lands 6 along the
        // pose's x.
        solids.push_back({pose * Pose{place.position * scale, place.rotation}, size * scale, isOpaque});
    }
}

Prop Prop::Distant() const {
    Prop distant{.solids = solids};
    for (const auto& [key, mesh] : meshes) {
        // Always and Far meshes merge under Always.
        if (key.second != Detail::Near) distant.Mesh(key.first).Append(mesh.Data());
    }
    return distant;
}

}  // namespace busline::art
