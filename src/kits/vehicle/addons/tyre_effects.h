#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace busline {

/// 0 while a tyre grips or is in the air, up to 1 as it slides.
float SkidOf(const WheelCollider& wheel);

/// Leaves rubber on the ground where a wheel slides, as the settings allow. The oldest marks give way to new ones.
class SkidMarks : public Component {
public:
    Ref<WheelCollider> wheel;
    MaterialPtr material;
    float width = 0.3f;

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void Extend(const WheelCollider::Contact& contact, float skid);
    void ShowStrip(bool isNew);

    Ref<MeshRenderer> marks;  ///< On a root of its own, so that they stay behind.
    MeshData strip;           ///< The one being laid; two vertices for each cross-section.
};

/// Smoke from a sliding wheel, as the settings allow.
class TyreSmoke : public Component {
public:
    Ref<WheelCollider> wheel;
    Ref<ParticleSystem> smoke;
    float fullRate = 30;  ///< Puffs a second.

private:
    void OnFrame() override;
};

}  // namespace busline
