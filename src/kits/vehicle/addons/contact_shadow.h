#pragma once

#include "engine/render/mesh_renderer.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Keeps the shadow on its object flat under the tyres while the body leans, and hides it in the air.
class ContactShadow : public VehicleAddOn {
public:
    Ref<MeshRenderer> shadow;

private:
    void OnLateFrame() override;
};

}  // namespace busline
