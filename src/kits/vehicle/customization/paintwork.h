#pragma once

#include "engine/render/mesh_renderer.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Colours every surface of its vehicle that was built with one material.
class Ostrel_VehicleUpgrade_Paint : public VehicleAddOn {
public:
    MaterialPtr paintMaterial;
    std::string id = kBaseColorProperty;

    void UpdatePaint(Color color);
};

/// One variant of an interchangeable part.
class Ostrel_VehicleUpgrade_Spoiler : public Component {
public:
    Ref<MeshRenderer> bodyRenderer;
    int index = -1;  ///< The slot that takes the body's colour and skin; at -1 none takes the colour.
    std::string id = kBaseColorProperty;

    void UpdatePaint(Color color) const;
};

}  // namespace busline
