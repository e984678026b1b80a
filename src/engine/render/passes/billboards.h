#pragma once

#include "engine/render/lens_flare.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/view.h"

// Flat things turned to face one view, built anew in world space for each drawing.
namespace busline {

MeshPtr BillboardsOf(const ParticleSystem& system, const View& view);
MeshPtr BillboardOf(const LensFlare& flare, const View& view);
MaterialPtr GlareOf(const LensFlare& flare);
MeshPtr DebugLineRibbons(const View& view);

}  // namespace busline
