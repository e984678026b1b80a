#include "scenes/driving/driving.h"

#include "art/sounds/sounds.h"
#include "scenes/garage/bus_outfit.h"
#include "scenes/vehicles/player_bus.h"

namespace busline {

void PrepareDriving() {
    // The saved choice cannot be read on this thread. Any other bus has been made for the menu by now.
    PreparePlayerBus(art::BusKind::Route);
    art::sounds::TapHorns();
    art::sounds::HoldHorns();
}

Driving AddDriving(Scene& scene) {
    SceneObject& root = scene.Create("Bus");
    const art::BusKind kind = SelectedBusKind();
    AddOutfit(BuildPlayerBus(root, kind), kind);
    const DrivingCameras cameras = AddDrivingCameras(scene, root, *root.FindChild("Body/DriverEye"));
    return {&root, cameras, AddDrivingHud(scene, root, cameras)};
}

}  // namespace busline
