/*
 * Recolours a vehicle through its renderers' materials: `Ostrel_VehicleUpgrade_Paint` covers every
 * slot built with one material, and `Ostrel_VehicleUpgrade_Spoiler` a single slot of its part.
 */
#include "kits/vehicle/customization/paintwork.h"

#include "engine/core/log.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

void SetColor(MeshRenderer& renderer, int slot, std::string_view property, Color color) {
    Material& material = renderer.MaterialInstance(slot);
    if (material.HasProperty(property)) material.color = color;
}

}  // namespace

void Ostrel_VehicleUpgrade_Paint::UpdatePaint(Color color) {
    if (!paintMaterial) {
        Log::Error("Body material is not selected for this painter, disabling this painter!");
        return SetEnabled(false);
    }
    if (!Car()) return;
    // Inactive children are painted too, so a part that is hidden now has the right colour when it
    // is shown.
    for (MeshRenderer* renderer : Car()->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            // The original material is compared, since the slot itself may already hold an
            // instance.
            if (renderer->OriginalMaterial(slot) == paintMaterial) SetColor(*renderer, slot, id, color);
        }
    }
}

void Ostrel_VehicleUpgrade_Spoiler::UpdatePaint(Color color) const {
    if (bodyRenderer && index >= 0 && index < bodyRenderer->SlotCount()) SetColor(*bodyRenderer, index, id, color);
}

}  // namespace busline
