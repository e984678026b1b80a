#pragma once

#include "engine/render/mesh_renderer.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Lights a lamp's glass by what the vehicle is doing.
class VehicleLamp : public VehicleAddOn {
public:
    enum class Role {
        TailAndBrake,  ///< Dim with the headlights, bright under the brake.
        Reverse,
    };

    Role role = Role::TailAndBrake;
    Ref<MeshRenderer> glass;
    Color color = kWhite;

private:
    void OnFrame() override;
    float WantedGlow(const CarController& vehicle) const;

    float glow = 0;
};

}  // namespace busline
