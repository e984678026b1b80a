/*
 * Puts models together from surfaces, each a mesh with its material, and measures them. New
 * geometry goes through a fresh MeshBuilder, whose Build hands over the finished mesh. Materials
 * that come from Cached are shared between models, so a change of look is made on a copy.
 */
#include "art/tools/models.h"

#include "art/tools/mesh_builder.h"
#include "engine/core/resources.h"

namespace busline::art {

MaterialPtr MattPaint() {
    return Cached("matt paint", [] { return MakeMaterial({.name = "Matt paint"}); });
}

MaterialPtr GlossPaint() {
    return Cached("gloss paint", [] { return MakeMaterial({.name = "Gloss paint", .gloss = 0.45f}); });
}

MaterialPtr GlowPaint() {
    return Cached("glow paint", [] { return MakeMaterial({.name = "Glow paint", .shader = shaders::kUnlit}); });
}

void Merge(Model& whole, const Model& part, const Pose& pose) {
    for (const Surface& surface : part) {
        MeshBuilder mesh;
        auto slot = std::ranges::find(whole, surface.material, &Surface::material);
        if (slot == whole.end()) {
            // The copied surface brings its material along; its mesh, not yet moved, is replaced
            // below.
            slot = whole.insert(slot, surface);
        } else {
            mesh.Append(slot->mesh->Data());
        }
        // What the slot already held was appended before this scope opened, so only the new part
        // is moved. The scope needs a name, as a temporary would put the transform back before
        // Append runs.
        const auto at = mesh.At(pose);
        slot->mesh = mesh.Append(surface.mesh->Data()).Build();
    }
}

Model Retextured(Model model, const TexturePtr& texture) {
    for (Surface& surface : model) {
        // Copied before the texture is set, because the material may be a shared one such as
        // MattPaint.
        surface.material = MakeMaterial(*surface.material);
        surface.material->texture = texture;
    }
    return model;
}

Bounds BoundsOf(const Model& model) {
    Bounds bounds;
    for (const Surface& surface : model) bounds.Include(surface.mesh->LocalBounds());
    return bounds;
}

int TriangleCount(const Model& model) {
    int count = 0;
    for (const Surface& surface : model) count += surface.mesh->TriangleCount();
    return count;
}

Model ContactShadow(Rect plan, float blur) {
    constexpr float kHeight = 0.04f;
    constexpr Color kShade = Hex(0x0A0C14, 0.55f);
    // The fade starts 0.4 of the blur inside the plan and ends 0.6 outside it. A plan 2 wide with
    // a blur of 0.5 gets a core reaching 0.8 from the center and a rim at 1.3. Where the plan is
    // too narrow, the core shrinks to zero width instead of turning inside out.
    const Vec2 core = glm::max(plan.Size() / 2.0f - blur * 0.4f, Vec2{0});
    const auto at = [&](Vec2 offset) { return FromPlan(plan.Center() + offset, kHeight); };

    // Each corner of the dark core fans out to two clear points, which rounds the rim.
    MeshBuilder mesh;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        // The reach swaps at every other corner, so that a corner's second rim point lies on the
        // same side as the next corner's first and the rim never crosses itself.
        const Vec2 reach = corner.x == corner.y ? Vec2{0.4f, 1} : Vec2{1, 0.4f};
        mesh.AddVertex(at(corner * core), kUp, {}, kShade);
        mesh.AddVertex(at(corner * (core + blur * reach)), kUp, {}, kShade.WithAlpha(0));
        mesh.AddVertex(at(corner * (core + blur * Vec2{reach.y, reach.x})), kUp, {}, kShade.WithAlpha(0));
    }
    for (uint32_t here = 0; here < 12; here += 3) {
        // Vertices come in threes, the core corner and then its two rim points. The remainder
        // joins the last corner, 9, to the first, 0.
        const uint32_t next = (here + 3) % 12;
        mesh.AddTriangle(here, here + 1, here + 2);
        mesh.AddTriangle(here, here + 2, next + 1);
        mesh.AddTriangle(here, next + 1, next);
    }
    mesh.AddTriangle(0, 3, 6);
    mesh.AddTriangle(0, 6, 9);
    const MaterialPtr material = Cached("contact shadow", [] {
        return MakeMaterial(
            {.name = "Contact shadow", .shader = shaders::kUnlit, .blend = Blend::Alpha, .decalLevel = 2});
    });
    return {{mesh.Build(), material}};
}

}  // namespace busline::art
