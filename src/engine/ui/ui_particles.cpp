/*
 * Builds one textured quad for each particle of the system on the same object, tinted by its
 * material.
 */
#include "engine/ui/ui_particles.h"

#include "engine/render/particle_system.h"

namespace busline {

void UiParticles::FillMesh(UiMesh& mesh) {
    const auto* system = Owner().Get<ParticleSystem>();
    if (!system) return;
    const Color tint = system->material ? system->material->color : kWhite;
    if (system->material) mesh.texture = system->material->texture;
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const Quat turn = AngleAxis(particle.angle, kForward);
        const auto corner = [&](float u, float v) {
            // Centres the quad on the particle: at size 8 and no turn, corner (0, 0) lies 4 left
            // and 4 below.
            const Vec3 offset = turn * Vec3{u - 0.5f, v - 0.5f, 0} * system->SizeOf(particle);
            return mesh.AddVertex({Vec2{particle.position + offset}, system->ColorOf(particle) * tint, {u, v}});
        };
        mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

void UiParticles::Paint(GraphicPainter& painter) {
    // Particles move without telling this graphic, so it is marked ahead of each paint.
    MarkDirty();
    Graphic::Paint(painter);
}

}  // namespace busline
