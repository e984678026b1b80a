#pragma once

#include "engine/ui/graphic.h"

namespace busline {

/// Draws the `ParticleSystem` of its object in the interface, around the rectangle's pivot. The system simulates in
/// local space and canvas units; depth is ignored.
class UiParticles : public Graphic {
public:
    UiParticles() { isTouchTarget = false; }

private:
    void FillMesh(UiMesh& mesh) override;
    void Paint(GraphicPainter& painter) override;
};

}  // namespace busline
