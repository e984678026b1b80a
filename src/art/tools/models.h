#pragma once

#include "engine/render/mesh_renderer.h"

/// Putting models together, and the materials that many of them share. Any thread may call these.
namespace busline::art {

/// Vertex colours under the light, matt or glossy. Shared: never change them.
MaterialPtr MattPaint();
MaterialPtr GlossPaint();
/// Vertex colours that shine by themselves.
MaterialPtr GlowPaint();

/// Adds `part` to `whole`, moved to `pose`. Surfaces of one material become one surface.
void Merge(Model& whole, const Model& part, const Pose& pose = {});
/// The same meshes with copies of their materials that show `texture`.
Model Retextured(Model model, const TexturePtr& texture);

Bounds BoundsOf(const Model& model);
int TriangleCount(const Model& model);

/// A soft dark patch on the ground under something that covers `plan` (x, z), fading out over `blur` metres.
Model ContactShadow(Rect plan, float blur);

}  // namespace busline::art
